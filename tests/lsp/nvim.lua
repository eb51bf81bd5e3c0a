-- tests/lsp/nvim.lua - Neovim's own LSP client against tav-lsp, headless: opens a file with
-- errors, waits for the diagnostics, asks for a hover, fixes the file by editing the buffer
-- (incremental changes) and waits for the diagnostics to go. Writes what it saw as JSON to
-- $TAV_NVIM_OUT and quits; the Node test compares it.
local out = {}
local function finish()
  local f = assert(io.open(os.getenv("TAV_NVIM_OUT"), "w"))
  f:write(vim.fn.json_encode(out))
  f:close()
  vim.cmd("qa!")
end

local ok, err = pcall(function()
  vim.cmd("edit " .. vim.fn.fnameescape(os.getenv("TAV_FILE")))
  local buf = vim.api.nvim_get_current_buf()
  local id = vim.lsp.start_client({
    name = "tav-lsp",
    cmd = { os.getenv("TAV_LSP"), "--stdio" },
    root_dir = vim.fn.getcwd(),
  })
  assert(id, "the client did not start")
  vim.lsp.buf_attach_client(buf, id)
  local got = vim.wait(5000, function() return #vim.diagnostic.get(buf) > 0 end, 10)
  assert(got, "no diagnostics")
  local client = vim.lsp.get_client_by_id(id)
  out.encoding = client.offset_encoding
  out.diagnostics = {}
  for _, d in ipairs(vim.diagnostic.get(buf)) do
    table.insert(out.diagnostics, {
      lnum = d.lnum, col = d.col, end_lnum = d.end_lnum, end_col = d.end_col,
      message = d.message, severity = d.severity,
      code = d.user_data and d.user_data.lsp and d.user_data.lsp.code or vim.NIL,
    })
  end
  -- A hover on the "d" of the first line, as K would ask for it.
  vim.api.nvim_win_set_cursor(0, { 1, 6 })
  local params = vim.lsp.util.make_position_params()
  local res = vim.lsp.buf_request_sync(buf, "textDocument/hover", params, 5000)
  out.hover = res and res[id] and res[id].result or vim.NIL
  -- The fix, typed into the buffer: the unknown name becomes "e", the bad byte goes.
  vim.api.nvim_buf_set_text(buf, 0, 4, 0, 5, { "e" })
  vim.api.nvim_buf_set_text(buf, 1, 11, 1, 13, { "" })
  local cleared = vim.wait(5000, function() return #vim.diagnostic.get(buf) == 0 end, 10)
  out.cleared = cleared
  out.text = vim.api.nvim_buf_get_lines(buf, 0, -1, false)
end)
if not ok then out.failure = tostring(err) end
finish()
