#pragma once
// A story level: its scene is named "Level {ID}", which is also how it reads in log lines.

#include <string>

#include "core/common/Enumerators.hpp"
#include "levels/flow/Unlockable.hpp"

namespace Tallowick::Wrenfall {

class Level : public Unlockable {
public:
    using LevelRating = Enumerators::LevelRating;

    Level(int ID, std::string name);

    LevelRating rating = LevelRating::None;

    LevelRating GetRating() const { return rating; }
    void SetRating(LevelRating value) { rating = value; }
    bool GetCompleted() const { return rating != LevelRating::None; }

    // The progress cache renumbers the list 1..N by position.
    void SetId(int id) { SetID(id); }

    std::string ToString() const;
};

} // namespace Tallowick::Wrenfall
