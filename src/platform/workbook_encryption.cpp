/*
 * Encrypts a finished Office package with a password, in the agile scheme that Office reads. A
 * random key encrypts the package piece by piece, and that key is itself encrypted with a hash
 * stretched from the password. The encrypted stream is made first, because the XML that describes
 * the encryption holds a keyed hash of it. Both then go into a compound file, built in memory with
 * libgsf, next to fixed streams that name the transform. Failed checks end in a Failure thrown by
 * require.
 */
#include "platform/workbook_encryption.h"

#include "core/failure.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QtEndian>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {

namespace {

constexpr int block_size = 16;
// The password's salt serves directly as a cipher vector, so it must not be shorter than a block.
constexpr int salt_size = 16;
constexpr int key_size = 32;
constexpr int hash_size = 64;
// A multiple of the block size, so that only the last segment can need padding.
constexpr int segment_size = 4096;
// Written into the document as well, since a reader must repeat the same number of rounds.
constexpr quint32 spin_count = 100'000;

// The standard's block keys, one for each value that is encrypted.
constexpr char verifier_block[] = "fea7d2763b4b9e79";
constexpr char verifier_hash_block[] = "d7aa0f6d3061344e";
constexpr char package_key_block[] = "146e0be7abacd0d6";
constexpr char hmac_key_block[] = "5f2da7697cb39e93";
constexpr char hmac_value_block[] = "a0677f02b22c8433";

void require(bool succeeded) {
    if (!succeeded)
        throw Failure("The workbook could not be encrypted");
}

const unsigned char* unsigned_bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// The argument's type sets the length: 4096 as a quint32 gives the four bytes 00 10 00 00,
// whatever the machine's own byte order.
template <class Number>
QByteArray little_endian(Number number) {
    QByteArray bytes(sizeof number, 0);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

// Two bytes for each UTF-16 unit, without a mark at the start or a zero at the end.
QByteArray utf16(const QString& text) {
    QByteArray bytes;
    for (const QChar character : text)
        bytes += little_endian<quint16>(character.unicode());
    return bytes;
}

QByteArray padded(const QByteArray& bytes, int multiple) {
    // Rounds up to the next multiple and fills with zeros: 17 bytes become 32 for a multiple of
    // 16, while 16 stay 16.
    return bytes.leftJustified((bytes.size() + multiple - 1) / multiple * multiple, '\0');
}

QByteArray random_bytes(int count) {
    QByteArray bytes(count, 0);
    // A failure throws, so that no key or salt is ever left as the zeros it was created with.
    require(RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) == 1);
    return bytes;
}

QByteArray sha512(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha512);
}

/// AES-256 in CBC mode. Key and vector are hashes, of which only the first bytes count.
QByteArray aes(const QByteArray& plain, const QByteArray& key, const QByteArray& vector) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // The input is filled up to whole blocks here, so EncryptUpdate gives out everything and no
    // final call is made; that call would add a block of padding that the format does not have.
    // The check on written confirms it.
    const QByteArray input = padded(plain, block_size);
    QByteArray output(input.size(), 0);
    int written = 0;
    require(cipher &&
            EVP_EncryptInit(cipher.get(), EVP_aes_256_cbc(), unsigned_bytes(key), unsigned_bytes(vector)) &&
            EVP_EncryptUpdate(cipher.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                              unsigned_bytes(input), static_cast<int>(input.size())) &&
            written == input.size());
    return output;
}

/// The random key of the package, and the salt of its vectors.
struct PackageKey {
    // Drawn anew for each object, so one document must use the same PackageKey throughout.
    QByteArray key = random_bytes(key_size);
    QByteArray salt = random_bytes(salt_size);

    // The block differs for each use, which gives each a vector of its own under the one key.
    QByteArray encrypt(const QByteArray& plain, const QByteArray& block) const {
        return aes(plain, key, sha512(salt + block));
    }
};

QByteArray encrypted_package(const QByteArray& package, const PackageKey& key) {
    // The true length goes in front, unencrypted, so that a reader can drop the padding. A package
    // of 5000 bytes makes segments of 4096 and 904, the latter padded to 912, and a stream of 8 +
    // 4096 + 912 = 5016 bytes.
    QByteArray stream = little_endian(static_cast<quint64>(package.size()));
    // The segment's number is widened before it is multiplied, so that the offset does not
    // overflow 32 bits. It also sets the vector, so equal segments come out different.
    for (quint32 segment = 0; qsizetype{segment} * segment_size < package.size(); ++segment)
        stream +=
            key.encrypt(package.mid(qsizetype{segment} * segment_size, segment_size), little_endian(segment));
    return stream;
}

// The many rounds make each guess at a password slow. The salt goes before the password and the
// round's number before the hash; a reader must do it in the same order.
QByteArray stretched(const QString& password, const QByteArray& salt) {
    QByteArray hash = sha512(salt + utf16(password));
    for (quint32 spin = 0; spin < spin_count; ++spin)
        hash = sha512(little_endian(spin) + hash);
    return hash;
}

QByteArray attribute(const char* name, const QByteArray& value) {
    // Base64 has no character that needs escaping in an XML attribute.
    return QByteArray(" ") + name + "=\"" + value.toBase64() + "\"";
}

// The sizes in this text must agree with the constants above, as a reader goes by the text.
QByteArray cipher_attributes(const QByteArray& salt) {
    return R"( saltSize="16" blockSize="16" keyBits="256" hashSize="64" cipherAlgorithm="AES")"
           R"( cipherChaining="ChainingModeCBC" hashAlgorithm="SHA512")" +
           attribute("saltValue", salt);
}

/// Lets a reader see that the encrypted stream was not changed.
QByteArray integrity_element(const QByteArray& stream, const PackageKey& key) {
    // The hash covers the encrypted stream with its length in front. Its key and its value are
    // both stored encrypted with the package's key, so only someone who has that key can check or
    // renew them.
    const QByteArray hmac_key = random_bytes(hash_size);
    const QByteArray hmac = QMessageAuthenticationCode::hash(stream, hmac_key, QCryptographicHash::Sha512);
    return "<dataIntegrity" +
           attribute("encryptedHmacKey", key.encrypt(hmac_key, QByteArray::fromHex(hmac_key_block))) +
           attribute("encryptedHmacValue", key.encrypt(hmac, QByteArray::fromHex(hmac_value_block))) + "/>";
}

/// The package's key locked with the password, and a value by which a reader knows the right password.
QByteArray password_element(const QString& password, const PackageKey& key) {
    const QByteArray salt = random_bytes(salt_size);
    const QByteArray hash = stretched(password, salt);
    // Each value gets its own key, from the password's hash and its block, while the salt is the
    // vector for all three.
    const auto locked = [&](const QByteArray& plain, const char* block) {
        return aes(plain, sha512(hash + QByteArray::fromHex(block)), salt);
    };
    // A reader decrypts this value and its stored hash, hashes the first and compares; they agree
    // only for the right password.
    const QByteArray verifier = random_bytes(salt_size);
    return "<p:encryptedKey spinCount=\"" + QByteArray::number(spin_count) + "\"" + cipher_attributes(salt) +
           attribute("encryptedVerifierHashInput", locked(verifier, verifier_block)) +
           attribute("encryptedVerifierHashValue", locked(sha512(verifier), verifier_hash_block)) +
           attribute("encryptedKeyValue", locked(key.key, package_key_block)) + "/>";
}

QByteArray encryption_info(const QByteArray& stream, const PackageKey& key, const QString& password) {
    const QByteArray agile_version = QByteArray::fromHex("0400040040000000");
    const QByteArray by_password = "http://schemas.microsoft.com/office/2006/keyEncryptor/password";
    // Two salts are stored: the package's in keyData, and the one for the password in
    // encryptedKey.
    return agile_version + R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" + "\r\n" +
           R"(<encryption xmlns="http://schemas.microsoft.com/office/2006/encryption" xmlns:p=")" +
           by_password + "\"><keyData" + cipher_attributes(key.salt) + "/>" + integrity_element(stream, key) +
           "<keyEncryptors><keyEncryptor uri=\"" + by_password + "\">" + password_element(password, key) +
           "</keyEncryptor></keyEncryptors></encryption>";
}

/// A storage or a stream of the compound file, closed when it goes out of scope.
struct CloseOutput {
    void operator()(GsfOutput* output) const {
        // The root is closed by hand to learn whether that succeeded, and must not be closed a
        // second time here.
        if (!gsf_output_is_closed(output))
            gsf_output_close(output);
        g_object_unref(output);
    }
};
using Output = std::unique_ptr<GsfOutput, CloseOutput>;

Output add_storage(const Output& parent, const char* name) {
    return Output(gsf_outfile_new_child(GSF_OUTFILE(parent.get()), name, TRUE));
}

void add_stream(const Output& parent, const char* name, const QByteArray& content) {
    // Closed on return, before its parent, as a child must be.
    const Output stream(gsf_outfile_new_child(GSF_OUTFILE(parent.get()), name, FALSE));
    require(stream &&
            gsf_output_write(stream.get(), static_cast<size_t>(content.size()), unsigned_bytes(content)));
}

QByteArray number(qsizetype value) { return little_endian(static_cast<quint32>(value)); }

// The count is in bytes and leaves out the padding: "abc" gives 6, followed by 8 bytes.
QByteArray counted(const QString& text) { return number(text.size() * 2) + padded(utf16(text), 4); }

/// The fixed streams that tell a reader which transform the package went through.
void add_data_spaces(const Output& root) {
    // The names form a chain that must match: the map sends EncryptedPackage to
    // StrongEncryptionDataSpace, whose stream names StrongEncryptionTransform, the storage that
    // holds the transform's description.
    const QByteArray versions = number(1).repeated(3); // of reader, updater and writer
    const QByteArray one_entry = number(8) + number(1);
    const QByteArray map_entry =
        number(1) + number(0) + counted("EncryptedPackage") + counted("StrongEncryptionDataSpace");
    const QByteArray transform_id = number(1) + counted("{FF9A3F03-56EF-4613-BDD5-5A41C1D07246}");

    // The octal escape ends after three digits; written as \x06, it would take in the D and the a
    // that follow.
    const Output spaces = add_storage(root, "\006DataSpaces");
    add_stream(spaces, "Version", counted("Microsoft.Container.DataSpaces") + versions);
    // The length of an entry counts its own four bytes, hence the 4 added.
    add_stream(spaces, "DataSpaceMap", one_entry + number(map_entry.size() + 4) + map_entry);
    add_stream(add_storage(spaces, "DataSpaceInfo"), "StrongEncryptionDataSpace",
               one_entry + counted("StrongEncryptionTransform"));
    const Output transforms = add_storage(spaces, "TransformInfo");
    add_stream(add_storage(transforms, "StrongEncryptionTransform"), "\006Primary",
               number(transform_id.size() + 4) + transform_id +
                   counted("Microsoft.Container.EncryptionTransform") + versions + number(0).repeated(3) +
                   number(4));
}

} // namespace

QByteArray encrypt_package(const QByteArray& package, const QString& password) {
    const PackageKey key;
    const QByteArray stream = encrypted_package(package, key);

    // Declared before root, so that it is released after it; root writes into it until closed.
    const Output memory(gsf_output_memory_new());
    const Output root(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())));
    add_data_spaces(root);
    add_stream(root, "EncryptionInfo", encryption_info(stream, key, password));
    add_stream(root, "EncryptedPackage", stream);
    // Closing writes the compound file's directory, so the bytes are complete only after this.
    // They are then copied, as memory frees its buffer on return.
    require(gsf_output_close(root.get()));
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            gsf_output_size(memory.get())};
}

} // namespace platform
