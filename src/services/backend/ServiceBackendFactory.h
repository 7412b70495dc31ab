#pragma once

#include <memory>

namespace vellora {

class IServiceBackend;
class ServiceRegistry;

namespace ServiceBackendFactory {

/// The registry must have its transport; see `ServiceRegistry::InitDefault`.
std::unique_ptr<IServiceBackend> CreateDefault(ServiceRegistry& registry);
std::unique_ptr<IServiceBackend> CreateMock(const ServiceRegistry& registry);

} // namespace ServiceBackendFactory
} // namespace vellora
