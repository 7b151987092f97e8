#pragma once

#include "core/controls/app_messages.h"
#include "core/theme/theme.h"

#include <QObject>
#include <QQuickItem>
#include <QString>

#include <memory>

// The object named `name` at or below `root`: visual children first, then
// any QObject child (a popup's content, a model).
inline QObject *findNamed(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems())
            if (QObject *found = findNamed(child, name))
                return found;
    }
    return root->findChild<QObject *>(name);
}

// What a presentation test without a window needs of the window-wide parts:
// the theme, made once, with reduced motion so that nothing waits for an
// animation; and a fresh AppMessages for every test function.
struct PresentationTestParts {
    std::unique_ptr<Theme> theme;
    AppMessages *messages = nullptr;

    void initTestCase()
    {
        theme = std::make_unique<Theme>(nullptr);
        Theme::setInstance(theme.get());
        theme->setReducedMotion(true);
    }
    void init(QObject *owner)
    {
        messages = new AppMessages(owner);
        AppMessages::setInstance(messages);
    }
    void cleanup()
    {
        AppMessages::setInstance(nullptr);
        delete messages;
        messages = nullptr;
    }
};
