#pragma once

namespace gameplay {

class Doll;
class Vehicle;

/// Adds a settled ride to the player's lifetime statistics.
void AddToStatistics(const Doll& doll, const Vehicle* vehicle, int score);

}  // namespace gameplay
