#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// A broken rule of the library's domain, raised by services and shown to the
// user unchanged by the screens. The factories below are the only place the
// messages are written, so every service raises exactly the same words; they
// are taken from the catalog when raised, in the language then in force.
class DomainException : public std::exception {
public:
    enum class Kind { Validation, NotFound, CategoryCycle };

    Kind kind() const noexcept { return m_kind; }
    const QString &message() const noexcept { return m_message; }

    // The kind's name: "ValidationException", "NotFoundException" or
    // "CategoryCycleException".
    QString kindName() const;
    // "<KindName>: <message>".
    QString toString() const;
    // The text form in UTF-8.
    const char *what() const noexcept override { return m_what.constData(); }

protected:
    DomainException(Kind kind, QString message);

private:
    Kind m_kind;
    QString m_message;
    QByteArray m_what;
};

// An input breaks a rule (an empty title, URL or name).
class ValidationException : public DomainException {
public:
    explicit ValidationException(QString message) : DomainException(Kind::Validation, std::move(message)) {}

    static ValidationException emptyLinkTitle();
    static ValidationException emptyLinkUrl();
    static ValidationException emptyCategoryName();
};

// A record that an operation names does not exist or is in the trash.
class NotFoundException : public DomainException {
public:
    explicit NotFoundException(QString message) : DomainException(Kind::NotFound, std::move(message)) {}

    static NotFoundException link(const QString &id);     // Link "{id}" not found.
    static NotFoundException category(const QString &id); // Category "{id}" not found.
    static NotFoundException targetCategory();
    static NotFoundException parentCategory();
};

// A move would put a category inside itself or one of its descendants.
class CategoryCycleException : public DomainException {
public:
    explicit CategoryCycleException(QString message)
        : DomainException(Kind::CategoryCycle, std::move(message)) {}

    static CategoryCycleException moveIntoItself();
    static CategoryCycleException moveIntoDescendant();
    static CategoryCycleException contentsIntoDeletedCategory();
    static CategoryCycleException contentsIntoDescendant();
};

// What to tell the user about a failure: a domain error's own message, any
// other error as `fallback` (its text is for logs, not for people).
QString userMessageFor(std::exception_ptr error, const QString &fallback);
