/*
 * Keeps a password in one malloc'd buffer with a single owner: moves hand over the pointer instead
 * of copying the bytes, and the buffer is freed only in wipe(), after being overwritten.
 */
#include "features/app_lock/data/secret_bytes.h"

#include "core/platform/secure_memory.h"

#include <cstdlib>
#include <cstring>
#include <new>

void SecretBytes::wipeMemory(void *data, std::size_t size)
{
    SecureMemory::wipe(data, size);
}

SecretBytes SecretBytes::fromUtf8(const char *data, std::size_t size)
{
    SecretBytes s;
    // The extra byte holds the NUL, which size() leaves out: "pä" is 3 UTF-8 bytes, so 4 are
    // allocated.
    s.m_data = static_cast<char *>(std::malloc(size + 1));
    if (!s.m_data)
        throw std::bad_alloc();
    // Allows null data with size 0, which memcpy does not.
    if (size)
        std::memcpy(s.m_data, data, size);
    s.m_data[size] = '\0';
    s.m_size = size;
    return s;
}

SecretBytes SecretBytes::takeFrom(QString &typed)
{
    QByteArray utf8 = typed.toUtf8();
    SecretBytes s = fromUtf8(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    wipeMemory(utf8.data(), static_cast<std::size_t>(utf8.size()));
    // data() detaches first: a copy still shared elsewhere cannot be reached from here.
    wipeMemory(typed.data(), static_cast<std::size_t>(typed.size()) * sizeof(QChar));
    typed.clear();
    return s;
}

SecretBytes::~SecretBytes()
{
    wipe();
}

SecretBytes::SecretBytes(SecretBytes &&other) noexcept : m_data(other.m_data), m_size(other.m_size)
{
    other.m_data = nullptr;
    other.m_size = 0;
}

SecretBytes &SecretBytes::operator=(SecretBytes &&other) noexcept
{
    // Without this check a self-move would free the password and end up empty.
    if (this != &other) {
        wipe();
        m_data = other.m_data;
        m_size = other.m_size;
        other.m_data = nullptr;
        other.m_size = 0;
    }
    return *this;
}

void SecretBytes::wipe()
{
    if (m_data) {
        wipeMemory(m_data, m_size + 1);
        std::free(m_data);
    }
    // Makes a repeated wipe harmless, as when the destructor follows authenticate()'s explicit
    // one.
    m_data = nullptr;
    m_size = 0;
}
