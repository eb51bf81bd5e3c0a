// editors/vscode/extension.js - the VS Code client: starts tav-lsp over standard input and
// output for every notation file (language "tav") with vscode-languageclient.
"use strict";
const vscode = require("vscode");
const { LanguageClient, TransportKind } = require("vscode-languageclient/node");

let client;

function activate(context) {
  const config = vscode.workspace.getConfiguration("tav");
  const command = config.get("server.path", "tav-lsp");
  const serverOptions = {
    run: { command, transport: TransportKind.stdio },
    debug: { command, transport: TransportKind.stdio },
  };
  const clientOptions = {
    documentSelector: [{ language: "tav" }],
    initializationOptions: { debounceMs: config.get("server.debounceMs", 10) },
  };
  client = new LanguageClient("tav", "Tav notation", serverOptions, clientOptions);
  context.subscriptions.push(
    vscode.commands.registerCommand("tav.restartServer", () => client.restart()),
  );
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
