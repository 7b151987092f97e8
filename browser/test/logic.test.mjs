// The extension's logic with stand-ins for the browser: what is sent to the
// host for a page or a link, what is never sent, and the badge each answer
// or failure leaves on the button.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  HOST_NAME, MAX_DESCRIPTION, MAX_TITLE, MAX_URL, badgeFor, clip, createSaver, requestFor,
} from '../logic.js';

const message = (key, subs = []) => (subs.length ? `${key}(${subs.join(',')})` : key);

test('requests for pages: only web addresses, texts trimmed and bounded', () => {
  const rows = [
    ['https page', { url: 'https://example.org/a?b#c', title: ' Title ', selection: '' },
      { action: 'save', url: 'https://example.org/a?b#c', title: 'Title' }],
    ['http with selection', { url: 'http://127.0.0.1:8080/', title: 'T', selection: '\n picked text \n' },
      { action: 'save', url: 'http://127.0.0.1:8080/', title: 'T', description: 'picked text' }],
    ['blank title left out', { url: 'https://e.org/', title: '   ', selection: '' },
      { action: 'save', url: 'https://e.org/' }],
    ['title not a string', { url: 'https://e.org/', title: 42, selection: null },
      { action: 'save', url: 'https://e.org/' }],
    ['file address', { url: 'file:///etc/passwd', title: 'x' }, null],
    ['javascript address', { url: 'javascript:alert(1)', title: 'x' }, null],
    ['browser page', { url: 'chrome://settings/', title: 'Settings' }, null],
    ['firefox page', { url: 'about:blank', title: '' }, null],
    ['extension page', { url: 'moz-extension://abc/page.html', title: '' }, null],
    ['no address', { url: undefined, title: 'x' }, null],
    ['not an address', { url: 'https://', title: 'x' }, null],
    ['address too long', { url: `https://e.org/${'a'.repeat(MAX_URL)}`, title: 'x' }, null],
  ];
  for (const [name, input, expected] of rows) assert.deepEqual(requestFor(input), expected, name);
});

test('long texts are clipped to what the host takes, never inside a character', () => {
  const long = requestFor({ url: 'https://e.org/', title: 'a'.repeat(MAX_TITLE + 10), selection: 'b'.repeat(MAX_DESCRIPTION * 2) });
  assert.equal(long.title.length, MAX_TITLE);
  assert.equal(long.description.length, MAX_DESCRIPTION);
  // An emoji (a surrogate pair) across the bound is left out whole.
  const text = 'a'.repeat(MAX_TITLE - 1) + '😀';
  const clipped = clip(text, MAX_TITLE);
  assert.equal(clipped, 'a'.repeat(MAX_TITLE - 1));
  assert.doesNotThrow(() => encodeURIComponent(clipped));
  assert.equal(clip('عنوان', 10), 'عنوان');
});

test('badges for each answer', () => {
  const rows = [
    [{ status: 'saved' }, { text: '✓', title: 'badgeSaved' }],
    [{ status: 'duplicate', category: 'Reading' }, { text: '=', title: 'badgeDuplicate(Reading)' }],
    [{ status: 'cancelled' }, { text: '', title: 'actionTitle' }],
    [{ status: 'error', message: 'The library is busy' }, { text: '!', title: 'badgeError(The library is busy)' }],
    [{ status: 'error', error: 'too-large', message: 'The message is larger than 64 KiB.' },
      { text: '!', title: 'badgeError(errorRefused)' }],
    [{ status: 'error', error: 'window-closed', message: 'Quillbox closed before the page was saved.' },
      { text: '!', title: 'badgeError(errorWindowClosed)' }],
    [{ status: 'error', error: 'something-new', message: 'As the host said' },
      { text: '!', title: 'badgeError(As the host said)' }],
    [{ status: 'exploded' }, { text: '!', title: 'badgeError(unexpectedAnswer)' }],
    [undefined, { text: '!', title: 'badgeError(unexpectedAnswer)' }],
    ['saved', { text: '!', title: 'badgeError(unexpectedAnswer)' }],
  ];
  for (const [answer, expected] of rows) {
    const badge = badgeFor(answer, message);
    assert.equal(badge.text, expected.text, JSON.stringify(answer));
    assert.equal(badge.title, expected.title, JSON.stringify(answer));
    assert.match(badge.color, /^#[0-9a-f]{6}$/);
  }
});

function fakeBrowser({ answer, hostFails = false, selection = '', selectionFails = false } = {}) {
  const calls = { sent: [], badges: [], selections: [] };
  const api = {
    async sendNativeMessage(host, request) {
      calls.sent.push({ host, request });
      if (hostFails) throw new Error('Specified native messaging host not found.');
      return answer;
    },
    async selectedText(tabId) {
      calls.selections.push(tabId);
      if (selectionFails) throw new Error('Cannot access contents of the page.');
      return selection;
    },
    async setBadge(tabId, badge) {
      calls.badges.push({ tabId, ...badge });
    },
  };
  return { api, calls };
}

test('the button sends the page with its selection and shows the answer', async () => {
  const { api, calls } = fakeBrowser({ answer: { status: 'saved' }, selection: 'a quote' });
  const answer = await createSaver(api, message).savePage({ id: 7, url: 'https://e.org/p', title: 'Page' });
  assert.deepEqual(answer, { status: 'saved' });
  assert.deepEqual(calls.sent, [{ host: HOST_NAME, request: { action: 'save', url: 'https://e.org/p', title: 'Page', description: 'a quote' } }]);
  assert.deepEqual(calls.badges.map((b) => [b.tabId, b.text]), [[7, '…'], [7, '✓']]);
});

test('a page whose text cannot be read is saved without a description', async () => {
  const { api, calls } = fakeBrowser({ answer: { status: 'cancelled' }, selectionFails: true });
  await createSaver(api, message).savePage({ id: 3, url: 'https://chromewebstore.google.com/x', title: 'Store' });
  assert.deepEqual(calls.sent[0].request, { action: 'save', url: 'https://chromewebstore.google.com/x', title: 'Store' });
  assert.equal(calls.badges.at(-1).text, '');
});

test('a page that is not a web page never reaches the host, nor is it read', async () => {
  const { api, calls } = fakeBrowser({ answer: { status: 'saved' } });
  const answer = await createSaver(api, message).savePage({ id: 1, url: 'chrome://extensions/', title: 'Extensions' });
  assert.equal(answer.status, 'not-saveable');
  assert.equal(calls.sent.length, 0);
  assert.equal(calls.selections.length, 0);
  assert.deepEqual(calls.badges.map((b) => b.title), ['badgeNotSaveable']);
});

test('no host installed: the badge says how to connect', async () => {
  const { api, calls } = fakeBrowser({ hostFails: true });
  const answer = await createSaver(api, message).savePage({ id: 2, url: 'https://e.org/', title: 'E' });
  assert.equal(answer.status, 'no-host');
  assert.deepEqual(calls.badges.map((b) => b.title), ['badgeWaiting', 'badgeNoHost']);
});

test('the context menu sends the link, with its text where the browser gives one', async () => {
  const { api, calls } = fakeBrowser({ answer: { status: 'duplicate', category: 'Tools' } });
  const saver = createSaver(api, message);
  await saver.saveLink({ linkUrl: 'https://e.org/linked', linkText: ' Linked page ' }, { id: 4 });
  await saver.saveLink({ linkUrl: 'https://e.org/other' }, { id: 4 });
  await saver.saveLink({ linkUrl: 'mailto:someone@example.org', linkText: 'mail' }, { id: 4 });
  assert.deepEqual(calls.sent.map((c) => c.request), [
    { action: 'save', url: 'https://e.org/linked', title: 'Linked page' },
    { action: 'save', url: 'https://e.org/other' },
  ]);
  assert.equal(calls.selections.length, 0);
  assert.deepEqual(calls.badges.filter((b) => b.text !== '…').map((b) => b.title),
    ['badgeDuplicate(Tools)', 'badgeDuplicate(Tools)', 'badgeNotSaveable']);
});
