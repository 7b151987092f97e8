#pragma once

#include "features/settings/data/settings_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// One setting a screen offers as a choice, for the controller that shows it:
// read at start (and again after a restore replaced the settings), written
// after each choice. A choice made while a read is under way wins over the
// older stored value. A failed read keeps what is shown; a failed write is
// not reported, the choice lasts for the rest of the run.
class StoredChoice {
public:
    using Take = std::function<void(const std::optional<QString> &stored)>;

    StoredChoice(SettingsRepository &settings, QString key) : m_settings(settings), m_key(std::move(key)) {}

    // Reads the stored value and hands it to `take` unless a choice came
    // first; `loaded` turns true (and `done` runs) either way. Nothing runs
    // once `owner` has gone.
    QCoro::Task<> load(QObject *owner, Take take, std::function<void()> done);
    // As load, with the stored value winning over a choice made earlier.
    QCoro::Task<> reload(QObject *owner, Take take, std::function<void()> done);
    // Marks the choice made and stores its value.
    QCoro::Task<> choose(QString value);

    bool loaded() const { return m_loaded; }

private:
    SettingsRepository &m_settings;
    const QString m_key;
    bool m_loaded = false;
    bool m_chosen = false;
};
