#pragma once

#include <QString>
#include <cstddef>

// A password on its way to the system's verification. Move-only; its bytes
// are overwritten when it is destroyed or moved from, so the text never
// outlives the call that needs it.
class SecretBytes {
public:
    SecretBytes() = default;
    // Takes the UTF-8 form of the typed text and overwrites the caller's copy.
    static SecretBytes takeFrom(QString &typed);
    static SecretBytes fromUtf8(const char *data, std::size_t size);
    ~SecretBytes();

    SecretBytes(SecretBytes &&other) noexcept;
    SecretBytes &operator=(SecretBytes &&other) noexcept;
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;

    const char *data() const { return m_data ? m_data : ""; }
    std::size_t size() const { return m_size; }
    void wipe();

    // Overwrites memory in a way the compiler does not remove.
    static void wipeMemory(void *data, std::size_t size);

private:
    char *m_data = nullptr; // NUL-terminated
    std::size_t m_size = 0;
};
