/*
 * Looks every text up in the "AppLock" translation context on each call and caches nothing, so a
 * text asked for after a language change comes out in the new language. The context and source
 * text stay literals in each call because Qt's lupdate collects them from there.
 */
#include "features/app_lock/domain/app_lock_texts.h"

#include <QCoreApplication>

QString AppLockTexts::unlockReason() { return QCoreApplication::translate("AppLock", "Unlock Quillbox"); }
QString AppLockTexts::turnOnReason() { return QCoreApplication::translate("AppLock", "Confirm to turn on App Lock"); }
QString AppLockTexts::turnOffReason()
{
    return QCoreApplication::translate("AppLock", "Confirm to turn off App Lock");
}
QString AppLockTexts::disabledNotice()
{
    // The English source is also the lookup key: rewording it detaches existing translations, and
    // English shows until they are updated.
    return QCoreApplication::translate(
        "AppLock", "App Lock was turned off because this device no longer has a screen lock set up.");
}
QString AppLockTexts::verifyFailed()
{
    return QCoreApplication::translate("AppLock", "Couldn't verify it's you. Try again.");
}
QString AppLockTexts::lockedTitle() { return QCoreApplication::translate("AppLock", "Quillbox is locked"); }
QString AppLockTexts::lockedMessage()
{
    return QCoreApplication::translate("AppLock", "Unlock with your device's biometrics or screen lock.");
}
QString AppLockTexts::unlockAction() { return QCoreApplication::translate("AppLock", "Unlock"); }
QString AppLockTexts::tryAgainAction() { return QCoreApplication::translate("AppLock", "Try again"); }
QString AppLockTexts::passwordPrompt() { return QCoreApplication::translate("AppLock", "Password"); }
