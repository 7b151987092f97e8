#pragma once

#include <QString>
#include <exception>
#include <string>

// A secret store refused an operation. `operation` is "write" or "delete";
// `code` is the platform's error code, or -1 when the store itself refused.
class SecretStoreException : public std::exception {
public:
    SecretStoreException(QString operation, int code)
        : m_operation(std::move(operation)), m_code(code),
          m_what("SecretStoreException(" + m_operation.toStdString() + ", " + std::to_string(code) + ")")
    {
    }
    const QString &operation() const { return m_operation; }
    int code() const { return m_code; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_operation;
    int m_code;
    std::string m_what;
};
