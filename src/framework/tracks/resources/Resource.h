#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

/// Files that are named by what they are and by the MD5 of their contents, so that a ghost can say exactly which
/// ground it was skied on.
namespace vellora::VersionedResources {

struct Resource {
    /// Such as "Physic/Firwood/PhysicFlags.bytes".
    std::string Kind;
    std::string Version;

    bool operator==(const Resource&) const = default;
};

/// Both operations throw when they fail.
class IStorage {
public:
    virtual ~IStorage() = default;
    virtual Bytes ReadContainer(const Resource& resource) const = 0;
    virtual void WriteContainer(const Resource& resource, ByteView data) = 0;
};

class ISpecificResourceResolver {
public:
    virtual ~ISpecificResourceResolver() = default;
    /// Without a version, the latest one of the kind; none for a kind that it does not know.
    virtual std::optional<Resource> TryGet(const std::string& kind, std::optional<std::string> version = {}) const = 0;
};

/// Makes new versions, which only the tools do.
class ICreator {
public:
    virtual ~ICreator() = default;
    virtual Resource CreateFrom(const std::string& kind, Bytes contents) = 0;
};

} // namespace vellora::VersionedResources
