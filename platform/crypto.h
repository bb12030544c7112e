#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// A cipher text that cannot be deciphered. what() is one of the two fixed texts below, never a
// part of the text or the key, so that the error can be logged and shown safely.
class CipherError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace crypto {

inline constexpr const char *InvalidBase64Character = "Invalid Base64 Character";
inline constexpr const char *InvalidFileFormat = "Invalid file format";

// The Turkish Windows code page (1254). Passwords are hashed and the own text codec works on the
// bytes of this code page, as the database and the stored values expect. The mapping is a small
// table of our own rather than a converter of the platform, so that it does not depend on ICU
// being present. A character outside the code page becomes "?"; the undefined bytes 0x81, 0x8D,
// 0x8E, 0x8F, 0x90, 0x9D and 0x9E map to the control characters of the same number, so every byte
// survives a round trip.
QByteArray toWindows1254(const QString &text);
QString fromWindows1254(const QByteArray &bytes);

// MD5 of the bytes as 32 upper-case hexadecimal digits.
QString md5Hex(const QByteArray &bytes);

// The form in which the company database stores passwords: the MD5 of the text's Windows-1254
// bytes, upper-case hexadecimal.
QString passwordDigest(const QString &password);

// A password that is only ever checked, never shown (the lock password of an order): PBKDF2 with
// HMAC-SHA256 over the text's UTF-8 bytes and a random 16-byte salt, stored as the text
// "pbkdf2-sha256$<iterations>$<salt, Base64>$<hash, Base64>". The plain password is kept nowhere.
inline constexpr int SaltedHashIterations = 100000;
QString saltedPasswordHash(const QString &password);
// The same with a given salt and work factor (for data that must come out alike on every run).
QString saltedPasswordHash(const QString &password, const QByteArray &salt, int iterations = SaltedHashIterations);
// Whether the password is the one the stored text was made from; compared in constant time. Any
// text that is not of the form above (an empty one, a password stored in the clear) matches no
// password.
bool saltedPasswordMatches(const QString &password, const QString &stored);

// The 16-byte cipher key of a pass phrase (MD5 of its bytes).
QByteArray keyDigest(const QByteArray &passPhrase);

// HMAC-SHA256 (32 bytes).
QByteArray hmacSha256(const QByteArray &key, const QByteArray &data);

// AES-128 and two-key Triple DES (K1, K2, K1) in ECB mode over whole byte strings. The key is 16
// bytes in both. The plain text is cut into full blocks followed by one last block that always
// exists: it carries the remaining 0 to n-1 bytes, zero-filled, with the number of real bytes in
// its last byte. Deciphering checks the length, the count and the fill and raises CipherError
// (InvalidFileFormat) on any mismatch; an empty cipher text gives an empty plain text.
QByteArray aesEncipher(const QByteArray &plain, const QByteArray &key);
QByteArray aesDecipher(const QByteArray &cipher, const QByteArray &key);
QByteArray tripleDesEncipher(const QByteArray &plain, const QByteArray &key);
QByteArray tripleDesDecipher(const QByteArray &cipher, const QByteArray &key);

// Standard Base64 with "=" padding.
QString base64Encode(const QByteArray &bytes);
// Strict decoding: any character that is not of the standard alphabet, and "=" anywhere but in
// the (at most two) closing padding positions, raises CipherError (InvalidBase64Character).
QByteArray base64Decode(const QString &text);

} // namespace crypto
