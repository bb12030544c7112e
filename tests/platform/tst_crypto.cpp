/*
 * Checks the crypto module against fixed expectations: Windows-1254 conversion, the upper-case hex
 * password digest, AES and two-key Triple DES enciphering with their closing-block layout, Base64,
 * and the salted PBKDF2 password form. Cipher pairs travel through QTest data columns as plain
 * function pointers, with the block size as a third column, so one test body serves both ciphers.
 * Every deciphering or decoding failure is expected as a CipherError whose text is compared
 * exactly, which makes the message part of what the tests hold. The rows for bad input are built
 * at run time by enciphering a sample and then cutting or altering the result.
 */
#include "platform/crypto.h"

#include <QtTest>

using Cipher = QByteArray (*)(const QByteArray &, const QByteArray &);

// Registers the function-pointer type with Qt's meta-type system; without it
// QTest::addColumn<Cipher> and QFETCH(Cipher, ...) would not compile.
Q_DECLARE_METATYPE(Cipher)

class TestCrypto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codePage_data();
    void codePage();
    void codePageRoundTripsEveryByte();
    void passwordDigest_data();
    void passwordDigest();
    void knownAnswers();
    void roundTrip_data();
    void roundTrip();
    void badCipherText_data();
    void badCipherText();
    void craftedLastBlock_data();
    void craftedLastBlock();
    void wrongKeyIsRefused();
    void base64_data();
    void base64();
    void base64Refused_data();
    void base64Refused();
    void saltedHashMatchesOnlyItsPassword_data();
    void saltedHashMatchesOnlyItsPassword();
    void saltedHashHasARandomSaltAndAKnownForm();

private:
    // One 16-byte key serves both ciphers: it is a whole AES-128 key, and for two-key Triple DES
    // it is the two 8-byte halves.
    static QByteArray key() { return QByteArray::fromHex("00112233445566778899AABBCCDDEEFF"); }
    // Declares the encipher, decipher and block-size columns that roundTrip, badCipherText and
    // craftedLastBlock share; each data function adds its own columns after these, and each test
    // fetches only the columns it uses.
    static void addCiphers();
};

void TestCrypto::codePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("abc-123") << QByteArray("abc-123");
    QTest::newRow("turkish lower") << QStringLiteral("ğıüşöç") << QByteArray::fromHex("F0FDFCFEF6E7");
    QTest::newRow("turkish upper") << QStringLiteral("ĞİÜŞÖÇ") << QByteArray::fromHex("D0DDDCDED6C7");
    QTest::newRow("euro sign") << QStringLiteral("€") << QByteArray::fromHex("80");
    // Latin-1 letters whose places the Turkish letters took, and characters outside the code page.
    QTest::newRow("no byte") << QStringLiteral("Ðþ中") << QByteArray("???");
    // Text outside the Basic Multilingual Plane is a surrogate pair in QString, yet it must yield
    // a single '?': "a", two UTF-16 units and "b" give the three bytes "a?b".
    QTest::newRow("outside the plane") << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a?b");
}

void TestCrypto::codePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(crypto::toWindows1254(text), bytes);
    // The reverse check is skipped whenever '?' appears, because '?' stands for any character
    // without a byte and cannot be decoded back to it.
    if (!bytes.contains('?'))
        QCOMPARE(crypto::fromWindows1254(bytes), text);
}

void TestCrypto::codePageRoundTripsEveryByte()
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all += char(i);
    // Decoding all 256 byte values and encoding them again must give every byte back, so no two
    // bytes may decode to the same character and no byte but '?' may decode to a character that
    // encodes as '?'.
    QCOMPARE(crypto::toWindows1254(crypto::fromWindows1254(all)), all);
}

void TestCrypto::passwordDigest_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("digest");
    // The first two rows are the well-known MD5 digests of empty input and of "abc", in upper-case
    // hex; a null QString must hash as empty input.
    QTest::newRow("empty") << QString() << QStringLiteral("D41D8CD98F00B204E9800998ECF8427E");
    QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("900150983CD24FB0D6963F7D28E17F72");
    // Turkish letters are hashed as their Windows-1254 bytes, as the database expects.
    QTest::newRow("şifre") << QStringLiteral("şifre") << QStringLiteral("D4DD79D98929717F0907E7057938D6B8");
    QTest::newRow("İstanbul") << QStringLiteral("İstanbul") << QStringLiteral("CBC16F08851C4FE925780CB63753B2A6");
}

void TestCrypto::passwordDigest()
{
    QFETCH(QString, password);
    QFETCH(QString, digest);
    QCOMPARE(crypto::passwordDigest(password), digest);
}

void TestCrypto::knownAnswers()
{
    // The first block of a full-block text is the bare cipher's block: the published vectors.
    const QByteArray aesKey = QByteArray::fromHex("00CF3BA3E3CC6CC2887CA4115725F521");
    const QByteArray aesPlain = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");
    // A 16-byte plain text gives 32 bytes of cipher text, the text block plus the closing block,
    // so only the first 16 are compared with the reference block.
    QCOMPARE(crypto::aesEncipher(aesPlain, aesKey).left(16).toHex(), QByteArray("691f40f880bf48bf793a4bd923d220f5"));

    // Two-key Triple DES: K1, K2, K1.
    const QByteArray desKey = QByteArray::fromHex("0123456789ABCDEFFEDCBA9876543210");
    const QByteArray desPlain = QByteArray::fromHex("0123456789ABCDEF");
    // Likewise the 8-byte text gives 16 bytes, of which the first 8 must equal the reference
    // Triple DES block.
    QCOMPARE(crypto::tripleDesEncipher(desPlain, desKey).left(8).toHex(), QByteArray("1a7e60202fcb05f3"));
}

void TestCrypto::addCiphers()
{
    QTest::addColumn<Cipher>("encipher");
    QTest::addColumn<Cipher>("decipher");
    QTest::addColumn<int>("block");
}

void TestCrypto::roundTrip_data()
{
    addCiphers();
    QTest::addColumn<int>("length");
    // The lengths cover empty text, partial blocks, exact multiples of 8 and 16, and one byte past
    // 16, so both ciphers meet full blocks followed by a closing block.
    for (int length : {0, 1, 7, 8, 15, 16, 17}) {
        QTest::addRow("aes %d", length) << Cipher(&crypto::aesEncipher) << Cipher(&crypto::aesDecipher) << 16 << length;
        QTest::addRow("3des %d", length) << Cipher(&crypto::tripleDesEncipher) << Cipher(&crypto::tripleDesDecipher)
                                         << 8 << length;
    }
}

void TestCrypto::roundTrip()
{
    QFETCH(Cipher, encipher);
    QFETCH(Cipher, decipher);
    QFETCH(int, block);
    QFETCH(int, length);
    QByteArray plain;
    // The text cycles through the lower-case alphabet, so each row's plain text is fixed by its
    // length alone.
    for (int i = 0; i < length; ++i)
        plain += char('a' + i % 26);
    const QByteArray cipher = encipher(plain, key());
    // Whole blocks, with the closing block always present.
    QCOMPARE(cipher.size(), (length / block + 1) * block);
    QCOMPARE(decipher(cipher, key()), plain);
}

void TestCrypto::badCipherText_data()
{
    addCiphers();
    QTest::addColumn<QByteArray>("cipher");
    // The sample is 35 bytes long, so AES gives (2 + 1) * 16 = 48 bytes and Triple DES (4 + 1) * 8
    // = 40; every row below cuts or alters one of these results.
    const QByteArray sample = "sixteen byte txt and then some more";
    const QByteArray aes = crypto::aesEncipher(sample, key());
    const QByteArray des = crypto::tripleDesEncipher(sample, key());
    // Dropping one byte leaves 47 bytes, which is not a whole number of 16-byte blocks.
    QTest::newRow("aes short by one") << Cipher(&crypto::aesEncipher) << Cipher(&crypto::aesDecipher) << 16
                                      << aes.left(aes.size() - 1);
    QTest::newRow("aes one byte") << Cipher(&crypto::aesEncipher) << Cipher(&crypto::aesDecipher) << 16
                                  << QByteArray("x");
    QTest::newRow("3des short by one") << Cipher(&crypto::tripleDesEncipher) << Cipher(&crypto::tripleDesDecipher) << 8
                                       << des.left(des.size() - 1);
    // Twelve bytes are one and a half Triple DES blocks.
    QTest::newRow("3des twelve bytes") << Cipher(&crypto::tripleDesEncipher) << Cipher(&crypto::tripleDesDecipher) << 8
                                       << des.left(12);
    QByteArray aesTampered = aes;
    // Flipping one bit three bytes from the end alters the closing block; the row expects that
    // block to be refused when deciphered.
    aesTampered[aesTampered.size() - 3] = char(aesTampered.at(aesTampered.size() - 3) ^ 0x40);
    QTest::newRow("aes tampered last block")
        << Cipher(&crypto::aesEncipher) << Cipher(&crypto::aesDecipher) << 16 << aesTampered;
    QByteArray desTampered = des;
    desTampered[desTampered.size() - 1] = char(desTampered.at(desTampered.size() - 1) ^ 0x01);
    QTest::newRow("3des tampered last block")
        << Cipher(&crypto::tripleDesEncipher) << Cipher(&crypto::tripleDesDecipher) << 8 << desTampered;
    // The last block dropped: the block before it ends in text, not in a count.
    QTest::newRow("aes last block dropped")
        << Cipher(&crypto::aesEncipher) << Cipher(&crypto::aesDecipher) << 16 << aes.left(aes.size() - 16);
}

void TestCrypto::badCipherText()
{
    QFETCH(Cipher, decipher);
    QFETCH(QByteArray, cipher);
    try {
        const QByteArray plain = decipher(cipher, key());
        // Reaching this line means bad input was accepted; the message gives the byte count that
        // came out, so the failing row is easier to read.
        QFAIL(qPrintable(QStringLiteral("deciphered to %1 bytes").arg(plain.size())));
    } catch (const CipherError &e) {
        // Every row, whether the length or the closing block is wrong, must produce this one
        // message.
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Invalid file format"));
    }
}

void TestCrypto::craftedLastBlock_data()
{
    addCiphers();
    QTest::addColumn<QByteArray>("lastBlock");
    QTest::addColumn<QByteArray>("expected"); // null: refused
    // Builds a block of size bytes: head at the start, zero fill, and count in the last byte. With
    // size 16, head "ab" and count 2 it gives 'a', 'b', thirteen zeros and the byte 2.
    auto block = [](int size, const QByteArray &head, int count) {
        QByteArray b(size, '\0');
        b.replace(0, head.size(), head);
        b[size - 1] = char(count);
        return b;
    };
    for (int size : {16, 8}) {
        const Cipher enc = size == 16 ? Cipher(&crypto::aesEncipher) : Cipher(&crypto::tripleDesEncipher);
        const Cipher dec = size == 16 ? Cipher(&crypto::aesDecipher) : Cipher(&crypto::tripleDesDecipher);
        // The count names how many text bytes lead the closing block: count 2 with head "ab"
        // deciphers to exactly "ab".
        QTest::addRow("%d: two bytes", size) << enc << dec << size << block(size, "ab", 2) << QByteArray("ab");
        // A count equal to the block size leaves no room for the count byte itself, so it must be
        // refused; 255 is beyond either block size.
        QTest::addRow("%d: count equal to block", size)
            << enc << dec << size << block(size, "ab", size) << QByteArray();
        QTest::addRow("%d: count 255", size) << enc << dec << size << block(size, "ab", 255) << QByteArray();
        // The count says two text bytes, but the third byte is 'X' instead of zero fill, so the
        // block must be refused.
        QTest::addRow("%d: fill not zero", size) << enc << dec << size << block(size, "abX", 2) << QByteArray();
    }
}

void TestCrypto::craftedLastBlock()
{
    QFETCH(Cipher, encipher);
    QFETCH(Cipher, decipher);
    QFETCH(int, block);
    QFETCH(QByteArray, lastBlock);
    QFETCH(QByteArray, expected);
    // Enciphering one full block gives that block's cipher text first; alone it is a last block.
    const QByteArray cipher = encipher(lastBlock, key()).left(block);
    // A null expected value marks a row that must throw; an empty but non-null QByteArray would be
    // compared instead.
    if (!expected.isNull()) {
        QCOMPARE(decipher(cipher, key()), expected);
        return;
    }
    QVERIFY_THROWS_EXCEPTION(CipherError, decipher(cipher, key()));
}

void TestCrypto::wrongKeyIsRefused()
{
    // The other key is the test key's bytes in reverse order; deciphering with it must throw for
    // both ciphers.
    const QByteArray other = QByteArray::fromHex("FFEEDDCCBBAA99887766554433221100");
    const QByteArray plain = "Server=db.example;Port=1433";
    QVERIFY_THROWS_EXCEPTION(CipherError, crypto::aesDecipher(crypto::aesEncipher(plain, key()), other));
    QVERIFY_THROWS_EXCEPTION(CipherError, crypto::tripleDesDecipher(crypto::tripleDesEncipher(plain, key()), other));
}

void TestCrypto::base64_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Empty text decodes to no bytes, and no bytes encode to empty text.
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("one byte") << QStringLiteral("QQ==") << QByteArray("A");
    QTest::newRow("two bytes") << QStringLiteral("QUI=") << QByteArray("AB");
    QTest::newRow("three bytes") << QStringLiteral("QUJD") << QByteArray("ABC");
    // Missing padding is accepted when decoding: "QUI" gives the same two bytes as "QUI=".
    QTest::newRow("unpadded") << QStringLiteral("QUI") << QByteArray("AB");
    QTest::newRow("plus and slash") << QStringLiteral("+/8=") << QByteArray::fromHex("FBFF");
}

void TestCrypto::base64()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(crypto::base64Decode(text), bytes);
    // The encoding check runs only for lengths divisible by four, because the encoder is expected
    // to pad: "AB" encodes as "QUI=", not "QUI".
    if (text.size() % 4 == 0)
        QCOMPARE(crypto::base64Encode(bytes), text);
}

void TestCrypto::base64Refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("space") << QStringLiteral("QU JD");
    QTest::newRow("line break") << QStringLiteral("QUJD\n");
    // The rows place a character just outside each range of the alphabet: '*' below '+', '@' below
    // 'A', '[' above 'Z', '`' below 'a' and '{' above 'z'. '-' and '_' are the URL-safe variants,
    // which must be refused too.
    QTest::newRow("below plus") << QStringLiteral("QU*D");
    QTest::newRow("above z") << QStringLiteral("QU{D");
    QTest::newRow("minus") << QStringLiteral("QU-D");
    QTest::newRow("underscore") << QStringLiteral("QU_D");
    QTest::newRow("at") << QStringLiteral("@UJD");
    QTest::newRow("bracket") << QStringLiteral("QU[D");
    QTest::newRow("backquote") << QStringLiteral("QU`D");
    QTest::newRow("non-ascii") << QStringLiteral("QUJş");
    // Padding may stand only at the end and at most twice: "QQ==" followed by more text and three
    // '=' signs must both fail.
    QTest::newRow("padding inside") << QStringLiteral("QQ==QUJD");
    QTest::newRow("three paddings") << QStringLiteral("QQ===");
}

void TestCrypto::base64Refused()
{
    QFETCH(QString, text);
    try {
        crypto::base64Decode(text);
        QFAIL("decoded");
    } catch (const CipherError &e) {
        // Characters outside the alphabet and misplaced padding share this one message.
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Invalid Base64 Character"));
    }
}

void TestCrypto::saltedHashMatchesOnlyItsPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    // Each row hashes password with a fresh salt and checks typed against the result; Turkish
    // letters must survive hashing so that identical text matches.
    QTest::newRow("same") << QStringLiteral("1234") << QStringLiteral("1234") << true;
    QTest::newRow("Turkish letters") << QStringLiteral("şİfre ığ") << QStringLiteral("şİfre ığ") << true;
    QTest::newRow("other") << QStringLiteral("1234") << QStringLiteral("12345") << false;
    QTest::newRow("case") << QStringLiteral("Kilit") << QStringLiteral("kilit") << false;
    QTest::newRow("empty typed") << QStringLiteral("1234") << QString() << false;
}

void TestCrypto::saltedHashMatchesOnlyItsPassword()
{
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    const QString stored = crypto::saltedPasswordHash(password);
    QCOMPARE(crypto::saltedPasswordMatches(typed, stored), matches);
    // The stored string must never hold the password in plain text, not even as a part of it.
    QVERIFY(!stored.contains(password));
}

void TestCrypto::saltedHashHasARandomSaltAndAKnownForm()
{
    const QString first = crypto::saltedPasswordHash(QStringLiteral("1234"));
    const QString second = crypto::saltedPasswordHash(QStringLiteral("1234"));
    // Two hashes of the same password must differ, because each call draws a new salt.
    QVERIFY(first != second);
    // The stored form splits on '$' into four fields: scheme name, iteration count, Base64 salt
    // and Base64 hash.
    const QStringList parts = first.split(QLatin1Char('$'));
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts.at(0), QStringLiteral("pbkdf2-sha256"));
    QCOMPARE(parts.at(1).toInt(), crypto::SaltedHashIterations);
    QCOMPARE(QByteArray::fromBase64(parts.at(2).toLatin1()).size(), 16);

    // PBKDF2-HMAC-SHA256 of RFC 7914's test vector ("passwd", salt "salt", 1 iteration, first 32 bytes)
    const QString known = crypto::saltedPasswordHash(QStringLiteral("passwd"), QByteArrayLiteral("salt"), 1);
    // The three-argument form takes the salt and the iteration count as given, which makes the
    // hash field reproducible; section(..., 3) is the fourth field.
    QCOMPARE(QByteArray::fromBase64(known.section(QLatin1Char('$'), 3).toLatin1()).toHex(),
             QByteArrayLiteral("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
    // The matcher must read the salt and the iteration count back from the stored string, since
    // this hash used 1 iteration rather than SaltedHashIterations.
    QVERIFY(crypto::saltedPasswordMatches(QStringLiteral("passwd"), known));

    // Anything else stored matches nothing, the password in the clear least of all.
    for (const QString &stored :
         QStringList{QStringLiteral("1234"), QString(), QStringLiteral("pbkdf2-sha256$$$"),
                     QStringLiteral("pbkdf2-sha256$100000$!!$AAAA"),
                     QStringLiteral("md5$1$c2FsdA==$") + known.section(QLatin1Char('$'), 3),
                     QStringLiteral("pbkdf2-sha256$999999999$c2FsdA==$") + known.section(QLatin1Char('$'), 3)})
        QVERIFY2(!crypto::saltedPasswordMatches(QStringLiteral("1234"), stored), qPrintable(stored));
}

// Runs the tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TestCrypto)
#include "tst_crypto.moc"
