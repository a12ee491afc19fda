#pragma once
// What the match clock reads and sets of the running match.
// Seam until `ClientGameManager` (the match coordinator) exists; the clock then calls it and this goes.

namespace Tallowick::Wrenfall {

class IMatchCoordinator {
public:
    virtual ~IMatchCoordinator() = default;
    virtual bool IsGameEnded() const = 0;
    virtual void SetIsGameEnded(bool ended) = 0;
    virtual void SetGameIsEendedToTrue() = 0;
    virtual void SetGameStarted() = 0;
};

} // namespace Tallowick::Wrenfall
