#pragma once

#include "engine/effects/graph/UnitLibrary.h"

#include <map>

namespace vellora::engine {

/// A visual-scripting graph as it is stored.
struct ScriptGraph {
    /// Another node's output.
    struct Source {
        std::string NodeId;
        std::string PortKey;
    };

    struct Node {
        std::string Id;
        /// Of its unit in the library.
        std::string Title;
        /// By the keys of its inputs.
        std::map<std::string, Literal> Literals;
        std::map<std::string, Source> Links;
    };

    /// From the form that content/graphs/README.md describes; throws for anything else.
    static ScriptGraph Parse(std::string_view text);

    std::vector<Node> Nodes;
};

/// Runs a graph of its own while it is enabled.
class ScriptMachine final : public Component {
public:
    /// Throws for a unit, node or port that does not exist, and for an input that cannot take what it is given.
    ScriptMachine(const ScriptGraph& graph, const UnitLibrary& library);

private:
    void OnEnable() override;
    void Wire(const ScriptGraph::Node& node) const;
    Port& PortOf(const std::string& nodeId, const std::string& key) const;

    std::map<std::string, std::unique_ptr<Unit>> units;
};

} // namespace vellora::engine
