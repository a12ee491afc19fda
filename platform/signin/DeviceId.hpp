#pragma once
// The device's own identifier: a random id made once per install and kept in
// a file of the data folder.

#include <string>
#include <vector>

namespace platform {

class DeviceId {
public:
    static constexpr const char* FileName = "device_id";

    explicit DeviceId(std::string dataFolder);

    // Reads the id, making and storing a new one when the file is missing or
    // unreadable. When it cannot be stored the id still holds for this run.
    std::string Get();

    const std::vector<std::string>& CallLog() const;

private:
    std::string dataFolder_;
    std::string cached_;
    std::vector<std::string> callLog_;
};

} // namespace platform
