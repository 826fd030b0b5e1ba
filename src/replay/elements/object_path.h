#pragma once

#include <string>

namespace engine {
class Node;
}

namespace replay {

/// How a recording names a node: the names from just below its top-most ancestor down to `node`, joined by "/". The
/// curves of an element and the events sent to a node are filed under it, and playback finds them by it.
std::string GetObjectPath(const engine::Node& node);

}  // namespace replay
