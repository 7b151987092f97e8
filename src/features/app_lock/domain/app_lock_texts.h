#pragma once

#include <QString>

// The app lock's texts, translated in the "AppLock" context.
class AppLockTexts {
public:
    static QString unlockReason();      // "Unlock Quillbox"
    static QString turnOnReason();      // "Confirm to turn on App Lock"
    static QString turnOffReason();     // "Confirm to turn off App Lock"
    static QString disabledNotice();
    static QString verifyFailed();      // "Couldn't verify it's you. Try again."
    static QString lockedTitle();
    static QString lockedMessage();
    static QString unlockAction();
    static QString tryAgainAction();
    static QString passwordPrompt();    // label of the password field the prompt shows
};
