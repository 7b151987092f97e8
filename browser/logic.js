// What the extension does, apart from the browser: which pages can be
// saved, the request sent to quillbox-native-host, and the badge each answer
// shows. background.js wires it to the browser's APIs; the tests give it
// stand-ins.

export const HOST_NAME = 'io.github.quillbox.native_host';

// The host refuses longer texts (in UTF-16 units, as JavaScript counts).
export const MAX_URL = 8192;
export const MAX_TITLE = 2048;
export const MAX_DESCRIPTION = 16384;

export function isSaveable(url) {
  if (typeof url !== 'string' || url.length === 0 || url.length > MAX_URL) return false;
  let parsed;
  try {
    parsed = new URL(url);
  } catch {
    return false;
  }
  return (parsed.protocol === 'http:' || parsed.protocol === 'https:') && parsed.hostname !== '';
}

// The first `max` UTF-16 units of `text`, never cutting a character in two
// (half a surrogate pair is not valid text for the host).
export function clip(text, max) {
  if (text.length <= max) return text;
  let end = max;
  const last = text.charCodeAt(end - 1);
  if (last >= 0xd800 && last <= 0xdbff) end -= 1;
  return text.slice(0, end);
}

function cleanText(value, max) {
  return typeof value === 'string' ? clip(value.trim(), max).trim() : '';
}

// The message for the host, or null when the page cannot be saved.
export function requestFor({ url, title, selection }) {
  if (!isSaveable(url)) return null;
  const request = { action: 'save', url };
  const cleanTitle = cleanText(title, MAX_TITLE);
  if (cleanTitle) request.title = cleanTitle;
  const description = cleanText(selection, MAX_DESCRIPTION);
  if (description) request.description = description;
  return request;
}

// The codes quillbox-native-host answers with when the window gave no answer
// (or the request never reached it), and the text each is shown with.
const HOST_ERRORS = {
  'no-window': 'errorNoWindow',
  'window-closed': 'errorWindowClosed',
  'foreign-peer': 'errorForeignPeer',
  'bad-answer': 'errorBadAnswer',
  'bad-request': 'errorRefused',
  'not-json': 'errorRefused',
  'invalid-utf8': 'errorRefused',
  'too-large': 'errorRefused',
  'truncated-length': 'errorRefused',
  'truncated-message': 'errorRefused',
};

const COLORS = { saved: '#1e7b34', duplicate: '#8c5a00', error: '#b3261e', busy: '#5c6bc0' };

// The badge for the host's answer. `message(key, substitutions)` gives the
// localized text.
export function badgeFor(answer, message) {
  const status = answer && typeof answer === 'object' ? answer.status : undefined;
  switch (status) {
    case 'saved':
      return { text: '✓', color: COLORS.saved, title: message('badgeSaved') };
    case 'duplicate':
      return {
        text: '=',
        color: COLORS.duplicate,
        title: message('badgeDuplicate', [String(answer.category ?? '')]),
      };
    case 'cancelled':
      return { text: '', color: COLORS.busy, title: message('actionTitle') };
    case 'error': {
      // The host's own failures have a code and are said in the browser's
      // language; the window's message comes in the window's language.
      const reason = HOST_ERRORS[answer.error] ? message(HOST_ERRORS[answer.error]) : String(answer.message ?? '');
      return { text: '!', color: COLORS.error, title: message('badgeError', [reason]) };
    }
    default:
      return { text: '!', color: COLORS.error, title: message('badgeError', [message('unexpectedAnswer')]) };
  }
}

export function badgeForFailure(kind, message) {
  if (kind === 'not-saveable') return { text: '!', color: COLORS.error, title: message('badgeNotSaveable') };
  return { text: '!', color: COLORS.error, title: message('badgeNoHost') };
}

export function badgeWhileWaiting(message) {
  return { text: '…', color: COLORS.busy, title: message('badgeWaiting') };
}

// The saving itself over `api`:
//   sendNativeMessage(host, request) -> Promise<answer>
//   selectedText(tabId)             -> Promise<string> (may reject)
//   setBadge(tabId, badge)          -> Promise
export function createSaver(api, message) {
  async function send(request, tabId) {
    if (!request) {
      await api.setBadge(tabId, badgeForFailure('not-saveable', message));
      return { status: 'not-saveable' };
    }
    await api.setBadge(tabId, badgeWhileWaiting(message));
    let answer;
    try {
      answer = await api.sendNativeMessage(HOST_NAME, request);
    } catch {
      // The host is not installed, not allowed for this extension, or ended
      // without an answer.
      await api.setBadge(tabId, badgeForFailure('no-host', message));
      return { status: 'no-host' };
    }
    await api.setBadge(tabId, badgeFor(answer, message));
    return answer;
  }

  return {
    async savePage(tab) {
      if (!tab) return { status: 'not-saveable' };
      let selection = '';
      if (isSaveable(tab.url)) {
        try {
          selection = await api.selectedText(tab.id);
        } catch {
          // A page the extension may not read (the browser's own, a store
          // page): saved without a description.
          selection = '';
        }
      }
      return send(requestFor({ url: tab.url, title: tab.title, selection }), tab.id);
    },
    async saveLink(info, tab) {
      // Firefox gives the link's text; Chromium does not, and the window
      // then looks the title up.
      return send(requestFor({ url: info.linkUrl, title: info.linkText, selection: '' }), tab?.id);
    },
  };
}
