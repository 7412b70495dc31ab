/*
 * Creates the shared log on first use and forwards entries, so that the header needs only a
 * declaration of the log class.
 */
#include "framework/logging/Log.h"

#include "framework/logging/Logging.h"

namespace vellora::Korvel::Log {

Logging::Log& Instance() {
    static Logging::Log log(std::make_shared<Logging::LogWriterHost>());
    return log;
}

void Write(Logging::Log& log, LogChannel channel, LogSeverity severity, std::string_view message) {
    log.Write(channel, severity, message);
}

} // namespace vellora::Korvel::Log
