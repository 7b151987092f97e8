#pragma once

#include <QString>
#include <exception>
#include <string>

// Raised when a text is not a readable backup document. The message is one of
// a fixed set of English sentences; the sync failure report shows it as is.
class BackupFormatException : public std::exception {
public:
    explicit BackupFormatException(QString message);

    const QString &message() const { return m_message; }
    // "BackupFormatException: " followed by the message.
    QString toString() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};
