#pragma once
// A 128-bit GUID. Text form: 32 hexadecimal digits in groups 8-4-4-4-12
// joined by '-'; written in lower case, read in either case. The bytes are
// kept in text order.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Guid {
public:
    static constexpr std::size_t textLength = 36;
    using Bytes = std::array<std::uint8_t, 16>;

    // The empty GUID (all zero).
    Guid() = default;
    explicit Guid(const Bytes& bytes);

    // A random version-4 GUID (RFC 4122 variant) from the secure generator.
    static Guid NewV4();
    // Empty unless the text is exactly the 36-character form.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;
    const Bytes& GetBytes() const { return bytes; }
    bool IsEmpty() const;

    friend bool operator==(const Guid&, const Guid&) = default;
    friend std::strong_ordering operator<=>(const Guid&, const Guid&) = default;

private:
    Bytes bytes{};
};

} // namespace platform
