/*
 * Accepts a certificate at once if it has no errors or errors are ignored, and otherwise compares
 * its thumbprint with two pins.
 */
#include "services/backend/rest/SslCertificateHandler.h"

#include "framework/util/StringExtensions.h"

namespace vellora {

bool SslCertificateHandler::RemoteCertificateValidationCallback(const std::optional<std::string>& thumbprint,
                                                                engine::CertificateErrors errors) const {
    if (!errors.Any() || IgnoreErrors) {
        return true;
    }
    // A matching pin cannot outweigh these errors. The test must also precede the dereference of
    // `thumbprint` below.
    if (errors.NameMismatch || errors.NotAvailable || !thumbprint) {
        return false;
    }
    return StringExtensions::EqualsIgnoreCase(*thumbprint, InternalCertificateThumbprint) ||
           StringExtensions::EqualsIgnoreCase(*thumbprint, OfficialCertificateThumbprint);
}

} // namespace vellora
