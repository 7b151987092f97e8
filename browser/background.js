// The only part of the extension that talks to Quillbox. Pages never reach
// it: there is no content script, no message listener and no
// externally_connectable, so only the toolbar button, the keyboard command
// and the context menu start a save.
import { createSaver } from './logic.js';

const ext = globalThis.browser ?? globalThis.chrome;
const message = (key, substitutions) => ext.i18n.getMessage(key, substitutions) || key;

const api = {
  sendNativeMessage: (host, request) => ext.runtime.sendNativeMessage(host, request),
  async selectedText(tabId) {
    const [result] = await ext.scripting.executeScript({
      target: { tabId },
      func: () => String(globalThis.getSelection?.() ?? ''),
    });
    return typeof result?.result === 'string' ? result.result : '';
  },
  async setBadge(tabId, badge) {
    const where = tabId === undefined ? {} : { tabId };
    await Promise.all([
      ext.action.setBadgeText({ ...where, text: badge.text }),
      ext.action.setBadgeBackgroundColor({ ...where, color: badge.color }),
      ext.action.setTitle({ ...where, title: badge.title }),
    ]);
  },
};

const saver = createSaver(api, message);

ext.runtime.onInstalled.addListener(() => {
  ext.contextMenus.create({ id: 'save-link', title: message('contextSaveLink'), contexts: ['link'] });
});
ext.action.onClicked.addListener((tab) => saver.savePage(tab));
ext.commands.onCommand.addListener((command, tab) => {
  if (command === 'save-page') saver.savePage(tab);
});
ext.contextMenus.onClicked.addListener((info, tab) => {
  if (info.menuItemId === 'save-link') saver.saveLink(info, tab);
});

// What the button does on the active tab, for the browser test that drives
// the worker through DevTools (a page cannot call it).
globalThis.quillboxSaveActiveTab = async () => {
  const [tab] = await ext.tabs.query({ active: true, lastFocusedWindow: true });
  return saver.savePage(tab);
};
