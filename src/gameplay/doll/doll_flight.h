#pragma once

namespace gameplay {

/// Counts a figure's time in the air and its flips, one physics step at a time.
class DollFlight {
 public:
  void Begin();
  /// The number, within this flight, of the half second that has just been completed; else 0.
  int StepAir(bool isGrounded);
  /// The number, within the ride, of the flip that has just been completed; else 0.
  int StepSpin(float angularVelocity, bool counts);

  bool IsGrounded() const { return _isGrounded; }
  float AirTime() const { return _airTime; }
  int FlipCount() const { return _flipCount; }

 private:
  bool _isGrounded = false;
  double _startAirTime = 0;
  int _airCount = 0;
  float _airTime = 0;
  float _rotation = 0;  ///< The sum of the angular velocities of all steps since the last flip.
  int _flipCount = 0;
};

}  // namespace gameplay
