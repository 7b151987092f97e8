#pragma once

#include "features/settings/data/settings_repository.h"

#include <QCoroTask>
#include <QObject>
#include <optional>

// Whether the user skipped the welcome of an empty library, kept under
// "first_run_dismissed". Unknown until loaded; an unknown flag counts as
// dismissed, so a failed read never shows the welcome.
class FirstRunController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool known READ isKnown NOTIFY changed)
    Q_PROPERTY(bool dismissed READ isDismissed NOTIFY changed)
public:
    explicit FirstRunController(SettingsRepository &settings, QObject *parent = nullptr)
        : QObject(parent), m_settings(settings)
    {
    }

    const std::optional<bool> &state() const { return m_state; }
    bool isKnown() const { return m_state.has_value(); }
    bool isDismissed() const { return m_state.value_or(true); }

    // Reads the stored flag; a failure leaves the state unknown and is raised.
    QCoro::Task<> load();
    // Dismissed at once for every observer, then written; a failed write is
    // not reported.
    QCoro::Task<> dismiss();
    Q_INVOKABLE void skip() { dismiss(); }

signals:
    void changed();

private:
    SettingsRepository &m_settings;
    std::optional<bool> m_state;
};
