// tests/lsp/client.mjs - tav-lsp started as a child process and driven by the protocol's own
// Node client (vscode-languageserver-protocol over vscode-jsonrpc), for the tests.
import { spawn } from "node:child_process";
import {
  createProtocolConnection, StreamMessageReader, StreamMessageWriter,
} from "vscode-languageserver-protocol/node.js";

const children = new Set();
// Ends the servers of tests that failed before they stopped them.
export function stopAll() {
  for (const c of children) c.kill();
}

export const server = process.env.TAV_LSP ?? "build/tools/tav-lsp/tav-lsp";

// A started server: `conn` the connection, `diagnostics(uri, version)` the next publication
// for a document (of that version, when given; with `within` milliseconds, null when none
// comes in that time, else an error after 5 s), `exited` its exit code.
export async function start({ encodings, legacy, options } = {}) {
  const child = spawn(server, ["--stdio"], { stdio: ["pipe", "pipe", "inherit"] });
  children.add(child);
  const exited = new Promise((resolve) => child.on("exit", (code) => {
    children.delete(child);
    resolve(code);
  }));
  const conn = createProtocolConnection(
    new StreamMessageReader(child.stdout), new StreamMessageWriter(child.stdin));
  const published = [];
  const waiting = [];
  conn.onNotification("textDocument/publishDiagnostics", (p) => {
    published.push(p);
    for (const w of [...waiting]) w();
  });
  conn.listen();
  const capabilities = {};
  if (encodings) capabilities.general = { positionEncodings: encodings };
  if (legacy) capabilities.offsetEncoding = legacy;
  const init = await conn.sendRequest("initialize", {
    processId: process.pid, rootUri: null, capabilities, initializationOptions: options,
  });
  await conn.sendNotification("initialized", {});
  const diagnostics = (uri, version, within) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      waiting.splice(waiting.indexOf(look), 1);
      if (within === undefined) reject(new Error(`no diagnostics for ${uri}`));
      else resolve(null);
    }, within ?? 5000);
    const look = () => {
      const i = published.findIndex(
        (p) => p.uri === uri && (version === undefined || p.version === version));
      if (i < 0) return;
      const [p] = published.splice(0, i + 1).slice(-1);
      clearTimeout(timer);
      waiting.splice(waiting.indexOf(look), 1);
      resolve(p);
    };
    waiting.push(look);
    look();
  });
  const open = (uri, text, version = 1) => conn.sendNotification("textDocument/didOpen", {
    textDocument: { uri, languageId: "tav", version, text },
  });
  const stop = async () => {
    await conn.sendRequest("shutdown");
    await conn.sendNotification("exit");
    const code = await exited;
    conn.dispose();
    return code;
  };
  return { conn, init, child, exited, diagnostics, published, open, stop };
}

// The semantic tokens' data as [line, character, length, type name] rows.
export function decodeTokens(data, legend) {
  const rows = [];
  let line = 0, ch = 0;
  for (let i = 0; i < data.length; i += 5) {
    line += data[i];
    ch = data[i] === 0 ? ch + data[i + 1] : data[i + 1];
    rows.push([line, ch, data[i + 2], legend.tokenTypes[data[i + 3]]]);
  }
  return rows;
}
