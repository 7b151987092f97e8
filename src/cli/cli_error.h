#pragma once

#include <QString>
#include <exception>

// A failure the command line reports as one line on stderr, with its exit
// code: 1 when the command cannot run as given (usage, a missing file, a
// refusal), 2 when the library or the input data is at fault.
class CliError : public std::exception {
public:
    enum Code { UserError = 1, DataError = 2 };

    CliError(Code code, QString message) : m_code(code), m_message(std::move(message)) {}

    static CliError user(QString message) { return CliError(UserError, std::move(message)); }
    static CliError data(QString message) { return CliError(DataError, std::move(message)); }

    Code code() const { return m_code; }
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return "CliError"; }

private:
    Code m_code;
    QString m_message;
};
