#pragma once
// Told by its Watched fields when one of them is written.

namespace engine {

class IFieldOwner {
public:
    virtual void OnFieldChanged() = 0;

protected:
    ~IFieldOwner() = default;
};

} // namespace engine
