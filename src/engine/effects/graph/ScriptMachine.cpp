/*
 * Turns TOML text into a set of connected units that a component can run. Parse only sorts the
 * entries of each node into literals and links; the constructor then makes one unit per node and
 * wires their ports, after which the ScriptGraph is no longer needed. A node that is refused ends
 * in an exception that names it.
 */
#include "engine/effects/graph/ScriptMachine.h"

#include <fmt/core.h>
#include <toml++/toml.h>

namespace vellora::engine {
namespace {

[[noreturn]] void RefuseGraph(std::string_view nodeId, std::string_view reason) {
    throw std::runtime_error(fmt::format("The graph's node '{}' {}.", nodeId, reason));
}

std::optional<Literal> ReadLiteral(const toml::node& value) {
    if (value.is_boolean()) {
        return value.value_or(false);
    }
    // Integers and floats both become a double, so 3 and 3.0 give the same literal.
    if (value.is_number()) {
        return value.value_or(0.0);
    }
    if (value.is_string()) {
        return value.value_or(std::string());
    }
    const toml::array* list = value.as_array();
    if (!list || list->size() != 3 || !std::all_of(list->begin(), list->end(), std::mem_fn(&toml::node::is_number))) {
        return std::nullopt;
    }
    return Vector3((*list)[0].value_or(0.0), (*list)[1].value_or(0.0), (*list)[2].value_or(0.0));
}

void ReadNodeInput(ScriptGraph::Node& node, const std::string& key, const toml::node& value) {
    // A value that is not a table has no "from" and gives an empty string, so it goes on to
    // ReadLiteral. The first dot splits a link: "check.Result" means the port Result of the node
    // check, so the id of a linked node cannot contain a dot.
    const std::string from = toml::node_view(value)["from"].value_or("");
    if (const std::size_t dot = from.find('.'); dot != std::string::npos) {
        node.Links[key] = {from.substr(0, dot), from.substr(dot + 1)};
    } else if (const auto literal = ReadLiteral(value)) {
        node.Literals[key] = *literal;
    } else {
        RefuseGraph(node.Id, "has neither a value nor a link for " + key);
    }
}

} // namespace

ScriptGraph ScriptGraph::Parse(std::string_view text) {
    ScriptGraph graph;
    for (const auto& [id, entry] : toml::parse(text)) {
        if (!entry.is_table()) {
            RefuseGraph(id.str(), "is not a table");
        }
        Node& node = graph.Nodes.emplace_back(Node{.Id = std::string(id.str())});
        for (const auto& [key, value] : *entry.as_table()) {
            // This key is taken, so a stored graph cannot set an input that is called "unit".
            if (key == "unit") {
                node.Title = value.value_or("");
            } else {
                ReadNodeInput(node, std::string(key.str()), value);
            }
        }
    }
    return graph;
}

ScriptMachine::ScriptMachine(const ScriptGraph& graph, const UnitLibrary& library) {
    // Every unit must exist before the first is wired, since a link may name a node that comes
    // later.
    for (const ScriptGraph::Node& node : graph.Nodes) {
        const UnitLibrary::Kind* kind = library.Find(node.Title);
        if (!kind) {
            RefuseGraph(node.Id, "names the unknown unit '" + node.Title + "'");
        }
        units[node.Id] = kind->Make();
    }
    for (const ScriptGraph::Node& node : graph.Nodes) {
        Wire(node);
    }
}

void ScriptMachine::OnEnable() {
    for (const auto& [id, unit] : units) {
        unit->StartListening(*this);
    }
}

void ScriptMachine::Wire(const ScriptGraph::Node& node) const {
    for (const auto& [key, literal] : node.Literals) {
        if (!PortOf(node.Id, key).Assign(literal)) {
            RefuseGraph(node.Id, "cannot take that value for " + key);
        }
    }
    for (const auto& [key, source] : node.Links) {
        // A link is stored with the node that receives it, for control as well as for values, so
        // the input connects itself to its source.
        if (!PortOf(node.Id, key).ConnectTo(PortOf(source.NodeId, source.PortKey))) {
            RefuseGraph(node.Id, "cannot take " + source.PortKey + " for " + key);
        }
    }
}

Port& ScriptMachine::PortOf(const std::string& nodeId, const std::string& key) const {
    const auto unit = units.find(nodeId);
    if (unit == units.end()) {
        RefuseGraph(nodeId, "does not exist");
    }
    Port* port = unit->second->FindPort(key);
    if (!port) {
        RefuseGraph(nodeId, "has no port " + key);
    }
    return *port;
}

} // namespace vellora::engine
