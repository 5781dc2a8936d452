#include "tests/server/ServerTest.h"

#include "server/Digests.h"
#include "server/World.h"

namespace test {

ServerTest::ServerTest() {
    options.database = folder.Path() / "players.sqlite";
    options.downloads = folder.Path() / "downloads";
    Restart();
}

void ServerTest::Restart() {
    running.reset();
    running.emplace(options);
}

std::string ServerTest::Run(const std::string& arguments) const {
    const std::filesystem::path output = folder.Path() / "output";
    const int status = std::system(("curl -q -s " + arguments + " > " + output.string()).c_str());
    return status == 0 ? ReadFile(output) : "curl failed";
}

std::string ServerTest::Get(const std::string& path, const std::string& arguments) const {
    return Run("--cacert " + (options.certificates / "cacert.pem").string() + " " + arguments +
               " https://any.sunnycove.test" + path);
}

std::string ServerTest::Post(const std::string& path, const std::string& body, const std::string& header) const {
    WriteFile(folder.Path() / "body", body);
    return Get(path, "-H '" + header + "' --data-binary @" + (folder.Path() / "body").string());
}

Json::Value ServerTest::Call(const std::string& method, const Json::Value& params, const std::string& blobId) const {
    Json::Value sent = params;
    sent.append(Json::Value());
    const Json::Value envelope =
        server::MakeObject({{"id", 2}, {"jsonrpc", "2.0"}, {"method", method}, {"params", sent}});
    const std::string path = std::string(kRpcPath) + (blobId.empty() ? "" : "?blob_id=" + blobId);
    return server::ParseJson(Post(path, server::WriteJson(envelope))).value_or(Json::Value());
}

Json::Value ServerTest::Result(const std::string& method, const Json::Value& params, const std::string& blobId) const {
    const Json::Value reply = Call(method, params, blobId);
    if (!reply["result"].isString()) return {};
    return server::ParseJson(reply["result"].asString()).value_or(Json::Value());
}

std::string ServerTest::Secret() const {
    std::string secret;
    running->WithWorld([&](server::World& world) { secret = world.Setting("socialAppSecret"); });
    return secret;
}

std::string ServerTest::Sign(const Json::Value& payload, std::optional<std::int64_t> time) const {
    const std::string stamped = server::WriteJson(payload) + "|" + std::to_string(time.value_or(Now())) + "|";
    return stamped + server::Md5(stamped + Secret());
}

std::string ServerTest::NewPlayer() const {
    static int devices = 0;
    const Json::Value device = server::MakeObject({{"vendorId", "device-" + std::to_string(++devices)}});
    return Result("Game.getInitConfig", Params({{}, {}, "", device}))["gameIdObject"]["data"]["blob_id"].asString();
}

std::int64_t ServerTest::Now() const {
    std::int64_t now = 0;
    running->WithWorld([&](server::World& world) { now = world.Now(); });
    return now;
}

std::vector<std::string> ServerTest::Log() const {
    std::vector<std::string> lines;
    running->WithWorld([&](server::World& world) { lines.assign(world.log.begin(), world.log.end()); });
    return lines;
}

Json::Value Params(std::initializer_list<Json::Value> values) {
    Json::Value array(Json::arrayValue);
    for (const Json::Value& value : values) array.append(value);
    return array;
}

} // namespace test
