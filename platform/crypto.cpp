/*
 * Provides the program's byte-level helpers: a table-driven Windows-1254 codec, MD5 and PBKDF2
 * password digests, HMAC-SHA256, AES-128 and two-key Triple DES in ECB mode, and a strict Base64
 * decoder. The four cipher entry points share encipherBlocks and decipherBlocks, which add or
 * check the trailing count block and hand whole blocks to runEcb, the one place that drives an
 * OpenSSL cipher context. passwordDigest chains the codec into md5Hex, and writing and checking a
 * salted hash share pbkdf2Sha256 so both derive the same way. Library failures throw; malformed
 * cipher text and Base64 throw CipherError with one of the fixed texts.
 */
#include "platform/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>
#include <new>

namespace crypto {

namespace {

// Code points of the bytes 0x80 to 0x9F; the bytes from 0xA0 follow Latin-1 except six letters.
constexpr std::array<char16_t, 32> kHigh1254 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

// Maps one byte through three ranges: ASCII as it is, 0x80 to 0x9F through the table, and 0xA0
// upwards as Latin-1 except the six Turkish letters below. For example 0xDD gives U+0130, while
// 0xDC stays U+00DC.
char16_t codePoint1254(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xA0)
        return kHigh1254[byte - 0x80];
    switch (byte) {
    case 0xD0:
        return 0x011E; // Ğ
    case 0xDD:
        return 0x0130; // İ
    case 0xDE:
        return 0x015E; // Ş
    case 0xF0:
        return 0x011F; // ğ
    case 0xFD:
        return 0x0131; // ı
    case 0xFE:
        return 0x015F; // ş
    default:
        return byte;
    }
}

// The byte of a code point, or -1 when the code page has none.
int byte1254(char16_t c)
{
    // Reverses codePoint1254 in the same order of ranges. The final linear search over the 32
    // table entries also finds the control characters the table holds, so U+0081 comes back as
    // byte 0x81, while U+0080, which the table does not hold, gives -1.
    if (c < 0x80)
        return c;
    if (c >= 0xA0 && c <= 0xFF) {
        // Latin-1 letters whose places the Turkish letters took have no byte.
        switch (c) {
        case 0xD0:
        case 0xDD:
        case 0xDE:
        case 0xF0:
        case 0xFD:
        case 0xFE:
            return -1;
        default:
            return c;
        }
    }
    switch (c) {
    case 0x011E:
        return 0xD0;
    case 0x0130:
        return 0xDD;
    case 0x015E:
        return 0xDE;
    case 0x011F:
        return 0xF0;
    case 0x0131:
        return 0xFD;
    case 0x015F:
        return 0xFE;
    default:
        break;
    }
    for (size_t i = 0; i < kHigh1254.size(); ++i)
        if (kHigh1254[i] == c)
            return int(0x80 + i);
    return -1;
}

// Lets unique_ptr free the context on every exit from runEcb, including each throw after the
// allocation.
struct CipherCtxDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// One pass of a block cipher in ECB mode over whole blocks, without the library's own padding.
QByteArray runEcb(const EVP_CIPHER *cipher, const QByteArray &input, const QByteArray &key, bool encipher)
{
    // Both ciphers used here take 16-byte keys; the length is checked before any library call, so
    // a wrong length never reaches the context.
    if (key.size() != 16)
        throw std::invalid_argument("cipher key must be 16 bytes");
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        throw std::bad_alloc();
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, nullptr, encipher ? 1 : 0) != 1)
        throw std::runtime_error("cipher initialisation failed");
    // Padding is off because the callers add and check their own last block, so the library only
    // ever sees whole blocks.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // One extra block of room covers what the update and final steps may write together; the
    // buffer is cut to the real count at the end.
    QByteArray out(input.size() + EVP_CIPHER_block_size(cipher), Qt::Uninitialized);
    int written = 0;
    int tail = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    // A failure of either step is reported as InvalidFileFormat and never as a library message.
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char *>(input.constData()),
                         int(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1)
        throw CipherError(InvalidFileFormat);
    out.resize(written + tail);
    return out;
}

// Example with AES (16-byte blocks) and 20 bytes of plain text: full is 16 and rest is 4, so the
// last block holds those 4 bytes, 11 zeros and the count 4, giving 32 bytes of cipher text.
// Exactly 16 bytes give a last block of 15 zeros and a count of 0, so a block is always added;
// empty input gives one block.
QByteArray encipherBlocks(const EVP_CIPHER *cipher, const QByteArray &plain, const QByteArray &key)
{
    const qsizetype block = EVP_CIPHER_block_size(cipher);
    const qsizetype full = plain.size() / block * block;
    const qsizetype rest = plain.size() - full;
    QByteArray padded = plain.left(full);
    QByteArray last(block, '\0');
    std::copy(plain.constBegin() + full, plain.constEnd(), last.begin());
    last[block - 1] = char(rest);
    padded += last;
    return runEcb(cipher, padded, key, true);
}

QByteArray decipherBlocks(const EVP_CIPHER *cipher, const QByteArray &data, const QByteArray &key)
{
    const qsizetype block = EVP_CIPHER_block_size(cipher);
    // Empty input returns at once without touching the key, so even a key of the wrong length
    // raises nothing here.
    if (data.isEmpty())
        return {};
    if (data.size() % block != 0)
        throw CipherError(InvalidFileFormat);
    QByteArray plain = runEcb(cipher, data, key, false);
    const qsizetype lastStart = plain.size() - block;
    const auto count = static_cast<unsigned char>(plain.at(plain.size() - 1));
    // The encipher side stores at most block minus one real bytes, so a count byte of 16 or more
    // under AES, or 8 or more under Triple DES, cannot be genuine.
    if (count >= block)
        throw CipherError(InvalidFileFormat);
    // The fill is ours and always zero: a damaged last block or a wrong key shows here.
    for (qsizetype i = lastStart + count; i < plain.size() - 1; ++i)
        if (plain.at(i) != '\0')
            throw CipherError(InvalidFileFormat);
    // Keeps the full blocks plus the count real bytes of the last block, dropping the fill and the
    // count byte itself.
    plain.truncate(lastStart + count);
    return plain;
}

} // namespace

// Works per UTF-16 unit. A valid surrogate pair is one character outside the code page and gives a
// single '?'. A lone surrogate goes through byte1254, gets -1 and also becomes '?'.
QByteArray toWindows1254(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += '?'; // one character, one replacement
            ++i;
            continue;
        }
        const int b = byte1254(c.unicode());
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

// Each byte gives exactly one UTF-16 unit, so the output is sized once and filled by index.
QString fromWindows1254(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(codePoint1254(static_cast<unsigned char>(bytes.at(i))));
    return out;
}

// The digest length comes from the library (16 bytes for MD5), and the hex text is upper-cased so
// equal inputs compare equal as plain strings.
QString md5Hex(const QByteArray &bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.constData(), size_t(bytes.size()), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 failed");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex().toUpper());
}

// Every character outside the code page turns into '?' before hashing, so two passwords that
// differ only in such characters give the same digest.
QString passwordDigest(const QString &password)
{
    return md5Hex(toWindows1254(password));
}

namespace {

const QLatin1String SaltedHashScheme("pbkdf2-sha256");
constexpr int SaltedHashBytes = 32;

// Always derives SaltedHashBytes (32) bytes, the same length saltedPasswordMatches demands of a
// stored hash.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QByteArray out(SaltedHashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), int(out.size()), reinterpret_cast<unsigned char *>(out.data())) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

} // namespace

QString saltedPasswordHash(const QString &password)
{
    // Each call draws a fresh salt, so hashing one password twice gives two different texts that
    // both match it.
    QByteArray salt(16, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size())) != 1)
        throw std::runtime_error("no random salt");
    return saltedPasswordHash(password, salt);
}

QString saltedPasswordHash(const QString &password, const QByteArray &salt, int iterations)
{
    if (salt.isEmpty() || iterations < 1)
        throw std::invalid_argument("a salted hash needs a salt and at least one iteration");
    const QByteArray hash = pbkdf2Sha256(password.toUtf8(), salt, iterations);
    // With 100000 iterations the text is "pbkdf2-sha256$100000$", then 24 Base64 characters for
    // the 16-byte salt, "$", and 44 characters for the 32-byte hash.
    return SaltedHashScheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool saltedPasswordMatches(const QString &password, const QString &stored)
{
    // Splitting on '$' works because Base64 never uses that character; anything other than four
    // parts with the scheme first fails without any hashing.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != SaltedHashScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // A work factor beyond any this program writes would only make a crafted value slow.
    if (!ok || iterations < 1 || iterations > 10 * SaltedHashIterations)
        return false;
    // With strict decoding, a stray character makes the result false and the check returns false
    // instead of hashing decoded garbage.
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != SaltedHashBytes)
        return false;
    // Uses the stored salt and iteration count, so a hash written with a different work factor
    // within the allowed range still verifies.
    const QByteArray given = pbkdf2Sha256(password.toUtf8(), salt.decoded, iterations);
    // CRYPTO_memcmp takes the same time wherever the bytes differ. Both sides are 32 bytes: the
    // stored one was checked above and the given one comes from pbkdf2Sha256.
    return CRYPTO_memcmp(given.constData(), hash.decoded.constData(), size_t(SaltedHashBytes)) == 0;
}

// MD5 gives 16 bytes, the exact length runEcb demands, so the result can go straight into the
// cipher functions.
QByteArray keyDigest(const QByteArray &passPhrase)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(passPhrase.constData(), size_t(passPhrase.size()), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 failed");
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

// HMAC returns null on failure; on success the length written for SHA-256 is 32.
QByteArray hmacSha256(const QByteArray &key, const QByteArray &data)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char *>(data.constData()),
              size_t(data.size()), mac, &length))
        throw std::runtime_error("HMAC failed");
    return QByteArray(reinterpret_cast<const char *>(mac), int(length));
}

QByteArray aesEncipher(const QByteArray &plain, const QByteArray &key)
{
    return encipherBlocks(EVP_aes_128_ecb(), plain, key);
}

QByteArray aesDecipher(const QByteArray &cipher, const QByteArray &key)
{
    return decipherBlocks(EVP_aes_128_ecb(), cipher, key);
}

// EVP_des_ede_ecb takes the 16-byte two-key form and 8-byte blocks, so here the last block carries
// 0 to 7 real bytes.
QByteArray tripleDesEncipher(const QByteArray &plain, const QByteArray &key)
{
    return encipherBlocks(EVP_des_ede_ecb(), plain, key);
}

QByteArray tripleDesDecipher(const QByteArray &cipher, const QByteArray &key)
{
    return decipherBlocks(EVP_des_ede_ecb(), cipher, key);
}

QString base64Encode(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Shifts six bits per character into an accumulator and emits a byte whenever eight or more are
// held; bits left over at the end are dropped. Example: "TWE=" gives T=19, W=22, E=4. After 12
// bits the top eight give 77 ('M') and after E the next eight give 97 ('a'), so the result is
// "Ma".
QByteArray base64Decode(const QString &text)
{
    QByteArray out;
    // Three bytes per four characters is never less than the output, so the reserve covers the
    // whole result.
    out.reserve(text.size() * 3 / 4);
    quint32 accumulator = 0;
    int bits = 0;
    int padding = 0;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        int value = -1;
        if (c >= u'A' && c <= u'Z')
            value = c - u'A';
        else if (c >= u'a' && c <= u'z')
            value = c - u'a' + 26;
        else if (c >= u'0' && c <= u'9')
            value = c - u'0' + 52;
        else if (c == u'+')
            value = 62;
        else if (c == u'/')
            value = 63;
        else if (c == u'=') {
            if (++padding > 2)
                throw CipherError(InvalidBase64Character);
            continue;
        }
        // Spaces and line breaks are outside the alphabet and raise too. Once any '=' has been
        // seen, a later alphabet character is refused, so padding can only close the text.
        if (value < 0 || padding > 0)
            throw CipherError(InvalidBase64Character);
        accumulator = (accumulator << 6) | quint32(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((accumulator >> bits) & 0xFF);
            // Only the bits not yet emitted are kept, so the accumulator never holds more than 12
            // bits.
            accumulator &= (1u << bits) - 1;
        }
    }
    return out;
}

} // namespace crypto
