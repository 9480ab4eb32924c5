'use strict';
// Fills an empty backend with the sample records and their banner pictures, then makes the
// three classes read-only for every client key: find and get stay open, nothing else does.
// A backend that already holds entries keeps them; the classes are locked again either way.
//
// Environment: QUORVANE_BACKEND_URL (ending in "/1/"), QUORVANE_APPLICATION_ID and
// QUORVANE_MASTER_KEY. Run against a server on this machine only: the master key is accepted
// from the loopback address alone.
const { bannerPng } = require('./seed/banners');
const records = require('./seed/records');

const CLASSES = ['Credits', 'MoreGameStatus', 'MoreGames'];

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`the environment variable ${name} is not set`);
  return value;
}

const endpoint = required('QUORVANE_BACKEND_URL');
const masterHeaders = {
  'X-Parse-Application-Id': required('QUORVANE_APPLICATION_ID'),
  'X-Parse-Master-Key': required('QUORVANE_MASTER_KEY'),
};

// One call with the master key; the reply's JSON, or an error naming the call (never a key).
async function call(method, path, body, contentType = 'application/json') {
  const reply = await fetch(endpoint + path, {
    method,
    headers: { ...masterHeaders, 'Content-Type': contentType },
    body: body === undefined ? undefined : contentType === 'application/json' ? JSON.stringify(body) : body,
  });
  const text = await reply.text();
  if (!reply.ok) throw new Error(`${method} ${path} answered ${reply.status}: ${text.slice(0, 200)}`);
  return JSON.parse(text);
}

async function isSeeded() {
  try {
    const found = await call('GET', 'classes/MoreGames?limit=1');
    return Array.isArray(found.results) && found.results.length > 0;
  } catch (error) {
    return false;  // no such class yet
  }
}

async function upload(name, png) {
  const stored = await call('POST', `files/${name}`, png, 'image/png');
  return stored.url;
}

async function seedMoreGames() {
  for (const entry of records.moreGames) {
    const record = { textBanner: entry.textBanner, textBannerFr: entry.textBannerFr, storeUrl: entry.storeUrl };
    record.bannerUrl = await upload(`${entry.key}-en.png`, bannerPng(entry.banners.en));
    if (entry.banners.fr) record.bannerUrlFr = await upload(`${entry.key}-fr.png`, bannerPng(entry.banners.fr));
    await call('POST', 'classes/MoreGames', record);
  }
}

async function seed() {
  for (const record of records.credits) await call('POST', 'classes/Credits', record);
  for (const record of records.moreGameStatus) await call('POST', 'classes/MoreGameStatus', record);
  await seedMoreGames();
}

const closed = {};
const open = { '*': true };
const readOnly = {
  find: open,
  get: open,
  count: closed,
  create: closed,
  update: closed,
  delete: closed,
  addField: closed,
  protectedFields: { '*': [] },
};

async function lock() {
  for (const name of CLASSES) await call('PUT', `schemas/${name}`, { className: name, classLevelPermissions: readOnly });
}

async function main() {
  if (await isSeeded()) {
    console.log('backend: sample records already there');
  } else {
    await seed();
    console.log(`backend: seeded ${records.moreGames.length} cross-promotion entries`);
  }
  await lock();
}

main().catch((error) => {
  console.error(`backend: seeding failed: ${error.message}`);
  process.exit(1);
});
