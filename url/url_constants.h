// Scheme names and fixed URLs.
#ifndef URL_URL_CONSTANTS_H_
#define URL_URL_CONSTANTS_H_

namespace url {

inline constexpr char kAboutBlankURL[] = "about:blank";
inline constexpr char kAboutScheme[] = "about";
inline constexpr char kDataScheme[] = "data";
inline constexpr char kFileScheme[] = "file";
inline constexpr char kFtpScheme[] = "ftp";
inline constexpr char kHttpScheme[] = "http";
inline constexpr char kHttpsScheme[] = "https";
inline constexpr char kJavaScriptScheme[] = "javascript";
inline constexpr char kMailToScheme[] = "mailto";
inline constexpr char kWsScheme[] = "ws";
inline constexpr char kWssScheme[] = "wss";
inline constexpr char kStandardSchemeSeparator[] = "://";

// No port was given and the scheme has no default.
inline constexpr int PORT_UNSPECIFIED = -1;

}  // namespace url

#endif  // URL_URL_CONSTANTS_H_
