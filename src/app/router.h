#pragma once

#include "app/redirect_rules.h"
#include "app/route_stack_model.h"
#include "core/navigation/navigator.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>

class StartupTask;
class AppLockStatus;
class PendingCaptureStatus;

// Maps locations to screens. The window's pages are one stack ("pages"): the
// splash, lock, capture and full-window screens, and the shell as one page
// whose three branches keep stacks of their own ("branch(i)"). Every
// navigation, and every change of the watched states, goes through the
// redirect rules first.
class Router : public Navigator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY locationChanged)
    Q_PROPERTY(int currentBranch READ currentBranch NOTIFY currentBranchChanged)
    Q_PROPERTY(bool shellOnTop READ shellOnTop NOTIFY locationChanged)
    Q_PROPERTY(RouteStackModel *pages READ pages CONSTANT)
    Q_PROPERTY(int changeCount READ changeCount NOTIFY changeCountChanged)
public:
    explicit Router(QObject *parent = nullptr);

    // The watched states; any may be null (then it counts as false).
    void setSources(StartupTask *startup, AppLockStatus *lock, PendingCaptureStatus *capture);

    QString location() const override;
    QString currentName() const;
    int currentBranch() const { return m_branch; }
    bool shellOnTop() const;
    RouteStackModel *pages() { return &m_pages; }
    Q_INVOKABLE RouteStackModel *branch(int index);
    int changeCount() const { return m_changes; }
    RedirectState state() const;

    // Replaces the stack by the target's stack.
    Q_INVOKABLE void go(const QString &location, const QVariant &extra = {});
    // Puts the target on top of the current stack; Back returns.
    Q_INVOKABLE void push(const QString &location, const QVariant &extra = {});
    Q_INVOKABLE void goNamed(const QString &name, const QVariantMap &params = {},
                             const QVariant &extra = {}) override;
    Q_INVOKABLE void pushNamed(const QString &name, const QVariantMap &params = {},
                               const QVariant &extra = {}) override;
    // Closes the screen on top; false when there is nothing to close.
    Q_INVOKABLE bool pop() override;
    Q_INVOKABLE bool canPop() const override;
    // Shows a shell branch; the branch that is already shown returns to its
    // initial location.
    Q_INVOKABLE void selectBranch(int index);

signals:
    void currentBranchChanged();
    void changeCountChanged();

private:
    enum class Way { Push, Go };
    void navigate(const QString &location, Way way, const QVariant &extra);
    void applyGo(const RouteMatch &match, const QVariant &extra);
    void applyPush(const RouteMatch &match, const QVariant &extra);
    void refresh();
    void setBranch(int index);
    void emitIfMoved(const QString &before);
    RouteStackModel::Entry entry(const RouteMatch &match, const QVariant &extra = {});
    RouteStackModel::Entry shellEntry();
    bool hasShell() const;

    RouteStackModel m_pages;
    std::array<RouteStackModel *, 3> m_branches{};
    int m_branch = 0;
    quint64 m_nextKey = 1;
    quint64 m_shellKey = 0;
    int m_changes = 0;
    QPointer<StartupTask> m_startup;
    QPointer<AppLockStatus> m_lock;
    QPointer<PendingCaptureStatus> m_capture;
};
