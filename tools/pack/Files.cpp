/*
 * Reads, writes, parses and zips files for the packing tool, and reports failure in these as a
 * std::runtime_error, which At can prefix with the place. Output is kept repeatable so that equal
 * input gives equal bytes: file lists are sorted, JSON has one compact form, and zip entries carry
 * a fixed date.
 */
#include "tools/pack/Files.h"

#include <glib.h>
#include <json/reader.h>
#include <json/writer.h>
#include <minizip/zip.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pack {
namespace {

bool AddToZip(zipFile archive, const std::string& name, const std::string& contents) {
    zip_fileinfo info{};
    // The month stays 0, which is January. The real time would make every archive differ.
    info.tmz_date.tm_year = 2020;
    info.tmz_date.tm_mday = 1;
    // These formats are compressed already, so they are stored as they are.
    const bool compressesBadly = name.ends_with(".png") || name.ends_with(".zip") || name.ends_with(".mp3");
    return zipOpenNewFileInZip(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                               compressesBadly ? 0 : Z_DEFLATED, compressesBadly ? 0 : Z_BEST_SPEED) == ZIP_OK &&
           zipWriteInFileInZip(archive, contents.data(), static_cast<unsigned>(contents.size())) == ZIP_OK &&
           zipCloseFileInZip(archive) == ZIP_OK;
}

} // namespace

std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void WriteFile(const Path& path, const std::string& contents) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    if (!g_file_set_contents_full(
            path.c_str(), contents.data(), static_cast<gssize>(contents.size()),
            GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING), 0666, nullptr)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<Path> FilesUnder(const Path& folder) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Only the file's own name is tested, so files inside a folder with a leading dot are
        // still listed.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
    }
    std::sort(files.begin(), files.end());
    return files;
}

Json::Value ParseJson(const std::string& text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Refuses text after the value, such as a second object.
    builder["failIfExtra"] = true;
    std::istringstream stream(text);
    Json::Value value;
    std::string errors;
    if (Json::parseFromStream(builder, stream, &value, &errors)) return value;
    // Keeps the message on one line.
    std::replace(errors.begin(), errors.end(), '\n', ' ');
    throw std::runtime_error("malformed JSON " + errors);
}

std::string JsonText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // The default of 17 digits would write 0.1 as 0.10000000000000001.
    builder["precision"] = 15;
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

std::string Digest(const std::string& bytes) {
    gchar* text =
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string digest = text;
    g_free(text);
    return digest;
}

std::string Zip(const Files& files, const std::string& prefix) {
    // minizip writes to a path; this one leads to memory.
    const int memory = memfd_create("zip", 0);
    const std::string path = "/proc/self/fd/" + std::to_string(memory);
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    bool written = archive != nullptr;
    // The prefix is joined as it stands, so a folder needs its slash. After a failure the
    // remaining entries are skipped.
    for (const auto& [name, contents] : files) written = written && AddToZip(archive, prefix + name, contents);
    // zipClose stands first so that it runs even when an entry has failed.
    written = zipClose(archive, nullptr) == ZIP_OK && written;
    // Has to come after zipClose, which writes the archive's directory, and before close, which
    // frees the memory.
    std::string bytes = written ? ReadFile(path) : "";
    close(memory);
    if (!written) throw std::runtime_error("cannot make a zip archive");
    return bytes;
}

} // namespace pack
