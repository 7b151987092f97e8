// The extension's package: one manifest for Chromium and Firefox, the fixed
// id, the texts in English and Arabic, and no way for a page to reach the
// native host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const manifest = JSON.parse(readFileSync(join(root, 'manifest.json'), 'utf8'));
const messages = (lang) => JSON.parse(readFileSync(join(root, '_locales', lang, 'messages.json'), 'utf8'));

// Chromium's id: the first 128 bits of the SHA-256 of the public key, in a-p.
function extensionIdOf(key) {
  const hex = createHash('sha256').update(Buffer.from(key, 'base64')).digest('hex').slice(0, 32);
  return [...hex].map((c) => String.fromCharCode(97 + parseInt(c, 16))).join('');
}

test('both browsers find their background and the id is fixed', () => {
  assert.equal(manifest.manifest_version, 3);
  assert.equal(manifest.background.service_worker, 'background.js');
  assert.deepEqual(manifest.background.scripts, ['background.js']);
  assert.match(manifest.browser_specific_settings.gecko.id, /^[^@]+@[^@]+$/);
  assert.equal(extensionIdOf(manifest.key), 'jpbjollpbpiaglilecofiikbpphogmlm');
  assert.equal(manifest.commands['save-page'].suggested_key.default, 'Alt+Shift+S');
});

test('only the background worker can talk to the host', () => {
  assert.equal(manifest.externally_connectable, undefined);
  assert.equal(manifest.content_scripts, undefined);
  assert.equal(manifest.web_accessible_resources, undefined);
  for (const file of readdirSync(root).filter((f) => f.endsWith('.js'))) {
    const source = readFileSync(join(root, file), 'utf8');
    assert.doesNotMatch(source, /\bon(Message|Connect)(External)?\b/, `${file} listens to other parts`);
  }
});

test('every text exists in English and Arabic', () => {
  const en = messages('en');
  const ar = messages('ar');
  assert.deepEqual(Object.keys(ar).sort(), Object.keys(en).sort());
  for (const [key, value] of Object.entries(ar)) {
    assert.ok(value.message.trim().length > 0, key);
    assert.deepEqual(Object.keys(value.placeholders ?? {}), Object.keys(en[key].placeholders ?? {}), key);
  }
  const used = JSON.stringify(manifest).match(/__MSG_(\w+)__/g).map((m) => m.slice(6, -2));
  const background = readFileSync(join(root, 'background.js'), 'utf8') + readFileSync(join(root, 'logic.js'), 'utf8');
  used.push(...[...background.matchAll(/message\('(\w+)'/g)].map((m) => m[1]));
  used.push(...[...background.matchAll(/: '(error\w+)'/g)].map((m) => m[1]));
  for (const key of used) assert.ok(en[key], `${key} has no text`);
});
