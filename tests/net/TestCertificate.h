#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace grue::testing {

// A self-signed certificate for 127.0.0.1, valid 2000-2100, that no system trusts: a stand-in for
// a server impersonating the time source. Test use only.
inline constexpr std::string_view kUntrustedCertificatePem = R"(-----BEGIN CERTIFICATE-----
MIIBWTCB/6ADAgECAgEBMAoGCCqGSM49BAMCMBQxEjAQBgNVBAMMCTEyNy4wLjAu
MTAgFw0wMDAxMDEwMDAwMDBaGA8yMTAwMDEwMTAwMDAwMFowFDESMBAGA1UEAwwJ
MTI3LjAuMC4xMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEYw13CII6+hk/0CUR
1F/CEbUOYE3O2HaSaudZqkmx+HdSqYK0cmYA937PhoCogyggOfSbdZolVJfz4Yt2
JQD6U6NAMD4wDwYDVR0RBAgwBocEfwAAATAMBgNVHRMBAf8EAjAAMB0GA1UdDgQW
BBQHmU3JIrKhysLeu9W3QpXNl4IReTAKBggqhkjOPQQDAgNJADBGAiEA7+J/jlCO
aPGTKQWCUDfqkiZJp+dlK0lKGixhcYVkp9YCIQDM8uE0oR2We5HQ+RowK1f6lqoR
4FQghW85CfEKKtUQBw==
-----END CERTIFICATE-----
)";

inline constexpr std::string_view kUntrustedKeyPem = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgkTMWy8I8mQ/xN9df
3iWtbFplr3GPrWjittNQs2OdQiGhRANCAARjDXcIgjr6GT/QJRHUX8IRtQ5gTc7Y
dpJq51mqSbH4d1KpgrRyZgD3fs+GgKiDKCA59Jt1miVUl/Phi3YlAPpT
-----END PRIVATE KEY-----
)";

inline std::string WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

}  // namespace grue::testing
