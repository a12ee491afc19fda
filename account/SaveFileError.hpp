#pragma once
// Thrown by the save file kit when "save.dat" cannot be decrypted, inflated
// or read as records, holds one GUID twice, or an object's id is not a GUID;
// nothing has been assigned and the file is unchanged.

#include <stdexcept>

namespace Tallowick::Wrenfall {

class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tallowick::Wrenfall
