/*
 * Turns a template's JSON into plain nodes by recursion. `Expand` first expands the file a node
 * builds on, through `ExpandFile`, then lays the node's own fields over the result with
 * `ApplyPatch`, which expands the children in turn. A file's parameters are filled in before
 * anything in it is expanded, so arguments handed on to a deeper file are already final.
 */
#include "engine/assets/template_expansion.h"

#include <fmt/core.h>

#include "engine/assets/data_asset.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// The outermost file counts as 1, so 32 files may nest and the next one throws. Without a limit, a
// cycle would recurse until the stack ran out.
constexpr int kMaxIncludeDepth = 32;

// Passed by value, so the depth counts the files around a node: two includes side by side get the
// same depth.
struct Context {
  Extent extent = Extent::Whole;
  int depth = 0;  ///< Of includes.
};

Value Expand(const Value& node, Context context);

const Value& Parameter(const Value& parameters, std::string_view name) {
  const Value* value = parameters.Find(name);
  if (!value) throw AssetError(fmt::format("there is no parameter \"{}\"", name));
  return *value;
}

/// A text that is "$name" becomes that parameter, whatever its type; "${name}" inside a text is spelled out.
void FillIn(Value& value, const Value& parameters) {
  if (value.IsArray()) {
    for (Value& item : value.AsArray()) FillIn(item, parameters);
  } else if (value.IsObject()) {
    for (auto& [key, member] : value.AsObject()) FillIn(member, parameters);
  } else if (value.IsString() && value.AsString().find("${") != std::string::npos) {
    // With n = 3, "door${n}" becomes "door3". The result is text even where the value is "${n}"
    // alone, and a name that is no parameter is left standing, whereas "$name" throws for it.
    for (const auto& [name, given] : parameters.AsObject()) {
      value = ReplaceAll(value.AsString(), "${" + name + "}", given.IsString() ? given.AsString() : given.Dump());
    }
  } else if (value.IsString() && value.AsString().starts_with('$')) {
    value = Parameter(parameters, value.AsString().substr(1));
  }
}

Value ExpandFile(std::string_view path, const Value& arguments, Context context) {
  if (++context.depth > kMaxIncludeDepth) throw AssetError(fmt::format("\"{}\" includes itself", path));
  // A catalogue reads the top nodes of long lists.
  Value top = context.extent == Extent::Whole ? LoadValue(path) : LoadTopNode(path);
  return InPlace("asset", fmt::format("{}.json", path), [&] {
    Value parameters = top.Get("params");
    top.Erase("params");
    if (!arguments.IsNull()) {
      for (const auto& [name, argument] : arguments.AsObject()) {
        // Called only for its throw: a misspelled argument would otherwise be added as a new
        // parameter and go unnoticed.
        Parameter(parameters, name);
        parameters[name] = argument;
      }
    }
    if (!parameters.IsNull()) FillIn(top, parameters);
    // Set before `Expand`, so a file that extends another goes by its own file's name and not by
    // its base's.
    if (!top.Find("name")) top["name"] = std::string(Resources::NameOf(path));
    return Expand(top, context);
  });
}

/// Copies of a node in rows and columns, numbered from 0 behind its name.
struct Repeat {
  void Describe(Fields& fields) {
    fields.Add("count", count);
    fields.Add("rows", rows);
    fields.Add("step", step);
    fields.Add("rowStep", rowStep);
    fields.Add("turn", turn);
  }

  void AddCopies(Value node, Value::Array& siblings) const {
    const std::string name = node.Get("name").AsString();
    const float angle = node.Get("angle").IsNull() ? 0 : node.Get("angle").AsFloat();
    glm::vec3 first(0);
    if (!node.Get("position").IsNull()) ReadField(node.Get("position"), first, nullptr);
    // With a count of 3, index 4 is row 1, column 1, at first + step + rowStep. A count of 0 makes
    // no copies, so nothing is divided by it.
    for (int index = 0; index < count * rows; ++index) {
      const int row = index / count;
      const glm::vec2 place = glm::vec2(first) + step * float(index % count) + rowStep * float(row);
      node["name"] = name + std::to_string(index);
      node["position"] = Value::Array{place.x, place.y, first.z};
      node["angle"] = angle + turn * float(index);
      siblings.push_back(node);
    }
  }

  int count = 1;
  int rows = 1;
  glm::vec2 step{0};
  glm::vec2 rowStep{0};
  float turn = 0;  ///< Degrees from each copy to the next.
};

void AddChildren(Value& parent, const Value& children, Context context) {
  if (!parent.Find("children")) parent["children"] = Value::Array();
  for (const Value& child : children.AsArray()) {
    const Value& name = child.Get("name");
    InPlace("node", name.IsString() ? name.AsString() : "?", [&] {
      Value::Array& siblings = parent["children"].AsArray();
      if (const Value* data = child.Find("repeat")) {
        Repeat repeat;
        ReadField(*data, repeat, nullptr);
        repeat.AddCopies(Expand(child, context), siblings);
      } else {
        siblings.push_back(Expand(child, context));
      }
    });
  }
}

// Points into the tree, so that the caller can patch or erase the node itself. Null `siblings`
// means that nothing was found, and `node` must not be used then.
struct Place {
  Value::Array* siblings = nullptr;
  Value::Array::iterator node;
};

/// The node of that name below `top`; a child comes before anything deeper.
Place FindBelow(Value& top, std::string_view name) {
  Value* children = top.Find("children");
  if (!children) return {};
  Value::Array& siblings = children->AsArray();
  const auto node = std::ranges::find(siblings, Value(std::string(name)), [](auto& each) { return each.Get("name"); });
  if (node != siblings.end()) return {&siblings, node};
  // Depth first: a match deep below the first child wins over a nearer one below the second.
  for (Value& child : siblings) {
    if (const Place place = FindBelow(child, name); place.siblings) return place;
  }
  return {};
}

Place FindPath(Value& top, std::string_view path) {
  Place place;
  for (const std::string_view name : Split(path, '/')) {
    // Each piece of the path may lie at any depth below the one before it.
    place = FindBelow(place.siblings ? *place.node : top, name);
    if (!place.siblings) throw AssetError("there is no such node");
  }
  return place;
}

// A null removes what the base gave, children are added behind the base's, and other values are
// merged in.
void ApplyPatch(Value& node, const Value& patch, Context context) {
  for (const auto& [key, value] : patch.AsObject()) {
    if (key == "include" || key == "extends" || key == "with" || key == "repeat" || key == "override") continue;
    if (value.IsNull()) {
      node.Erase(key);
    } else if (key == "children") {
      AddChildren(node, value, context);
    } else {
      node[key].Merge(value);
    }
  }
  // Overrides come last, so that they also reach the children this same patch has added.
  if (patch.Get("override").IsNull()) return;
  for (const auto& [path, change] : patch.Get("override").AsObject()) {
    InPlace("override", path, [&, &path = path, &change = change] {
      const Place place = FindPath(node, path);
      change.IsNull() ? void(place.siblings->erase(place.node)) : ApplyPatch(*place.node, change, context);
    });
  }
}

// Where both are present, "extends" is used and "include" is ignored.
Value Expand(const Value& node, Context context) {
  const Value& base = node.Find("extends") ? node.Get("extends") : node.Get("include");
  Value expanded = base.IsNull() ? Value(Value::Members()) : ExpandFile(base.AsString(), node.Get("with"), context);
  ApplyPatch(expanded, node, context);
  return expanded;
}

}  // namespace

Value ExpandTemplate(std::string_view path, Extent extent) { return ExpandFile(path, {}, {extent}); }

Value ExpandNode(const Value& node) { return Expand(node, {}); }

}  // namespace engine
