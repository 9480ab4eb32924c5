'use strict';
// The game's backend for development and tests: the REST interface mounted at "/1" on the
// loopback address, over a PostgreSQL database, with the pictures it serves kept on disk.
//
// Everything comes from the environment, so that nothing secret sits in this folder:
//   QUORVANE_BACKEND_PORT       port on 127.0.0.1
//   QUORVANE_BACKEND_STATE      folder for the served files and the server's logs
//   QUORVANE_DATABASE_URI       postgres://... of the database
//   QUORVANE_APPLICATION_ID     the application identifier the game sends
//   QUORVANE_REST_KEY           the REST key the game sends
//   QUORVANE_MASTER_KEY         the key of the seed (accepted from the loopback address only)
// It prints one line, "backend ready <url>", once the server answers its health check, and
// stops cleanly on SIGTERM or SIGINT.
const path = require('path');
const fs = require('fs');

function required(name) {
  const value = process.env[name];
  if (!value) {
    console.error(`backend: the environment variable ${name} is not set`);
    process.exit(2);
  }
  return value;
}

async function main() {
  const port = Number(required('QUORVANE_BACKEND_PORT'));
  const state = path.resolve(required('QUORVANE_BACKEND_STATE'));
  fs.mkdirSync(state, { recursive: true });
  // The files adapter and the server's logs write below the current folder, the logs as soon
  // as the server's module is loaded: move there first.
  process.chdir(state);
  const express = require('express');
  const { ParseServer } = require('parse-server');
  const FSFilesAdapter = require('@parse/fs-files-adapter');

  const serverURL = `http://127.0.0.1:${port}/1`;
  const server = new ParseServer({
    databaseURI: required('QUORVANE_DATABASE_URI'),
    appId: required('QUORVANE_APPLICATION_ID'),
    restAPIKey: required('QUORVANE_REST_KEY'),
    masterKey: required('QUORVANE_MASTER_KEY'),
    serverURL,
    filesAdapter: new FSFilesAdapter(),
    logsFolder: path.join(state, 'logs'),
    logLevel: 'error',
    allowClientClassCreation: false,
    mountGraphQL: false,
    mountPlayground: false,
    startLiveQueryServer: false,
    // The coming defaults, set now: no deprecation notices at every start.
    encodeParseObjectInCloudFunction: true,
    enableInsecureAuthAdapters: false,
    databaseOptions: { allowPublicExplain: false },
  });
  await server.start();

  const app = express();
  app.use('/1', server.app);
  const listener = app.listen(port, '127.0.0.1');
  await new Promise((resolve, reject) => {
    listener.once('listening', resolve);
    listener.once('error', reject);
  });

  const stop = () => {
    listener.close();
    Promise.resolve(server.handleShutdown && server.handleShutdown()).finally(() => process.exit(0));
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);

  for (let tries = 0; tries < 300; tries++) {
    try {
      const reply = await fetch(`${serverURL}/health`);
      if (reply.ok && (await reply.json()).status === 'ok') {
        console.log(`backend ready ${serverURL}/`);
        return;
      }
    } catch (error) {
      // not answering yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  console.error('backend: the server did not become healthy');
  process.exit(1);
}

main().catch((error) => {
  console.error(`backend: ${error && error.message ? error.message : error}`);
  process.exit(1);
});
