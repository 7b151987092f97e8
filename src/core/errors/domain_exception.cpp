/*
 * Builds the domain errors and chooses the text a user sees for a failure. Each factory translates
 * its message under the shared "DomainException" context and passes it to a subclass constructor,
 * which fixes the kind. The base constructor then joins kind and message into the text for what(),
 * while userMessageFor() later takes the message alone.
 */
#include "core/errors/domain_exception.h"

#include <QCoreApplication>

DomainException::DomainException(Kind kind, QString message)
    : m_kind(kind), m_message(std::move(message))
{
    // Built once here because what() returns a bare pointer, which must stay valid as long as the
    // exception does. It reads m_kind and m_message, so both must be set first. Example:
    // "ValidationException: Link title cannot be empty."
    m_what = toString().toUtf8();
}

QString DomainException::kindName() const
{
    switch (m_kind) {
    case Kind::Validation:
        return QStringLiteral("ValidationException");
    case Kind::NotFound:
        return QStringLiteral("NotFoundException");
    case Kind::CategoryCycle:
        return QStringLiteral("CategoryCycleException");
    }
    // Reached only by a value outside the enum; a new kind needs its own case above.
    return QStringLiteral("DomainException");
}

QString DomainException::toString() const
{
    return kindName() + QStringLiteral(": ") + m_message;
}

ValidationException ValidationException::emptyLinkTitle()
{
    return ValidationException(QCoreApplication::translate("DomainException", "Link title cannot be empty."));
}

ValidationException ValidationException::emptyLinkUrl()
{
    return ValidationException(QCoreApplication::translate("DomainException", "Link URL cannot be empty."));
}

ValidationException ValidationException::emptyCategoryName()
{
    return ValidationException(QCoreApplication::translate("DomainException", "Category name cannot be empty."));
}

NotFoundException NotFoundException::link(const QString &id)
{
    // The id is filled in after the lookup, so the catalog is searched with the fixed text and a
    // translation may place %1 anywhere.
    return NotFoundException(QCoreApplication::translate("DomainException", "Link \"%1\" not found.").arg(id));
}

NotFoundException NotFoundException::category(const QString &id)
{
    return NotFoundException(QCoreApplication::translate("DomainException", "Category \"%1\" not found.").arg(id));
}

NotFoundException NotFoundException::targetCategory()
{
    return NotFoundException(QCoreApplication::translate("DomainException", "Target category not found."));
}

NotFoundException NotFoundException::parentCategory()
{
    return NotFoundException(QCoreApplication::translate("DomainException", "Parent category not found."));
}

CategoryCycleException CategoryCycleException::moveIntoItself()
{
    return CategoryCycleException(QCoreApplication::translate("DomainException", "A category cannot be moved into itself."));
}

CategoryCycleException CategoryCycleException::moveIntoDescendant()
{
    return CategoryCycleException(QCoreApplication::translate("DomainException", "A category cannot be moved into one of its own descendants."));
}

CategoryCycleException CategoryCycleException::contentsIntoDeletedCategory()
{
    return CategoryCycleException(QCoreApplication::translate("DomainException", "Cannot move contents into the category being deleted."));
}

CategoryCycleException CategoryCycleException::contentsIntoDescendant()
{
    return CategoryCycleException(
        QCoreApplication::translate("DomainException", "Cannot move contents into a descendant of the category being deleted."));
}

QString userMessageFor(std::exception_ptr error, const QString &fallback)
{
    try {
        // Rethrowing is the way to learn the type behind an exception_ptr; the pointer must not be
        // null.
        std::rethrow_exception(error);
    } catch (const DomainException &e) {
        // Catching the base by reference covers all the kinds and leaves out the kind name that
        // what() would add.
        return e.message();
    } catch (...) {
        return fallback;
    }
}
