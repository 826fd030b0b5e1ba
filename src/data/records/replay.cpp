/*
 * Lists the stored members of a recording and prepares curves and replays for recording. A curve
 * takes its samples through a getter that is not stored, so one read from a file has its keys but
 * cannot sample more.
 */
#include "data/records/replay.h"

#include "framework/nrbf/members.h"

namespace data {

void ReplayKey::ListMembers(framework::nrbf::Members& members) {
  members.Add("Time", Time);
  members.Add("Value", Value);
}

ReplayCurve::ReplayCurve(std::string objectPath, std::string typeName, std::string propertyName,
                         std::function<float()> getter)
    : ObjectPath(std::move(objectPath)),
      Type{std::move(typeName)},
      PropertyName(std::move(propertyName)),
      _getter(std::move(getter)) {}

void ReplayCurve::ListMembers(framework::nrbf::Members& members) {
  members.Add("ObjectPath", ObjectPath);
  members.Add("Type", Type);
  members.Add("PropertyName", PropertyName);
  members.Add("Keys", Keys);
}

void ReplayEvent::ListMembers(framework::nrbf::Members& members) {
  members.Add("Time", Time);
  members.Add("ObjectPath", ObjectPath);
  members.Add("MethodName", MethodName);
  members.Add("MethodParameter", MethodParameter);
}

Replay::Replay(const data::CustomLevel* customLevel) {
  // Null stands for a ride on a level that is not player-made; the copy then stays none.
  if (!customLevel) return;
  CustomLevel = customLevel->CopyCustomLevel();
  // Changes the copy, not the caller's level. The update sets name and image together, so the name
  // is handed over again just to drop the image.
  CustomLevel->UpdateData(customLevel->Name, std::nullopt);
}

void Replay::ListMembers(framework::nrbf::Members& members) {
  members.Add("Curves", Curves);
  members.Add("Events", Events);
  members.Add("CustomLevel", CustomLevel);
}

}  // namespace data
