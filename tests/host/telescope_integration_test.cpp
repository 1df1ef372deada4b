// The telescope client against the real INDI server (indiserver) and its telescope
// simulator, each test with a server of its own on a free loopback port, and against fake
// servers that misbehave. What the simulator ends up pointing at is read independently,
// with indi_getprop.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "telescope/indi_session.hpp"
#include "telescope/relay.hpp"
#include "telescope/telescope.hpp"

namespace astrolume::telescope {
namespace {

using namespace std::chrono_literals;
using Link = TelescopeStatus::Link;
namespace fs = std::filesystem;

constexpr const char* kSimulator = "Telescope Simulator";
// Sirius, J2000: 6h45m08.917s −16°42′58.02″. It never comes within 39° of the Sun.
const Equatorial kSirius{6 + 45 / 60.0 + 8.917 / 3600, -(16 + 42 / 60.0 + 58.02 / 3600)};
const Place kGreenwich{51.4769, -0.0015, 46};
// Whether Sirius is up depends on when the test runs; the simulator does not care.
const Confirmations kBelowTheHorizonToo{.sun = false, .horizon = true};

int free_loopback_port() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

bool accepts_connections(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return connected;
}

/** A folder of the test's own, removed with it. */
struct ScratchFolder {
  fs::path path = fs::temp_directory_path() / ("astrolume-indi-" + std::to_string(getpid()) + "-" +
                                               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  ScratchFolder() { fs::create_directories(path); }
  ~ScratchFolder() { fs::remove_all(path); }
};

/**
 * indiserver with the telescope simulator on a loopback port, in a process group of its
 * own with a home of its own (the simulator keeps its park position and settings there).
 * A command FIFO lets a test stop the driver.
 */
class IndiServer {
 public:
  explicit IndiServer(int port) : port_(port) {
    fifo_ = scratch_.path / "commands";
    if (mkfifo(fifo_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    start();
  }
  ~IndiServer() { kill_all(); }

  int port() const { return port_; }

  /**
   * Starts the server in a process group of its own, its output in a log. posix_spawn
   * and not fork: this process already runs the client's threads, and a child forked
   * while one of them held the allocator's lock (the sanitizers' interceptors take it
   * often) would hang before it ever reached exec.
   */
  void start() {
    const std::string port = std::to_string(port_);
    const std::string home = "HOME=" + scratch_.path.string();
    const std::string log = (scratch_.path / "indiserver.log").string();
    std::vector<std::string> environment{home};
    for (char** entry = environ; *entry; ++entry) {
      if (std::string_view(*entry).substr(0, 5) != "HOME=") environment.emplace_back(*entry);
    }
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    // A local socket of its own: every server binds /tmp/indiserver unless told otherwise, and
    // one already running there (a user's, another test's) would stop this one from starting.
    const std::string socket = (scratch_.path / "indiserver.socket").string();
    const char* argv[] = {"indiserver", "-p", port.c_str(), "-u", socket.c_str(), "-f", fifo_.c_str(), "indi_simulator_telescope", nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int failed = posix_spawnp(&pid_, "indiserver", &actions, &attributes, const_cast<char* const*>(argv), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) throw std::runtime_error(std::string("indiserver could not be started: ") + std::strerror(failed));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!accepts_connections(port_)) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("indiserver did not start");
      std::this_thread::sleep_for(50ms);
    }
  }

  /** Kills the server and its driver at once, as a crash would. */
  void kill_all() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  /** Stops the simulator's driver; the server stays. */
  void stop_driver() const {
    std::ofstream(fifo_) << "stop indi_simulator_telescope\n";
  }

  /** EQUATORIAL_EOD_COORD as indi_getprop reads it, apart from the client under test. */
  Equatorial coordinates_read_apart() const {
    const std::string command = "indi_getprop -p " + std::to_string(port_) + " -t 3 '" + kSimulator +
                                ".EQUATORIAL_EOD_COORD.*' 2>/dev/null";
    std::map<std::string, double> values;
    if (FILE* output = popen(command.c_str(), "r")) {
      char line[256];
      while (fgets(line, sizeof line, output)) {
        const std::string text(line);
        const auto equals = text.find('=');
        const auto dot = text.rfind('.', equals);
        if (equals != std::string::npos && dot != std::string::npos) {
          values[text.substr(dot + 1, equals - dot - 1)] = std::stod(text.substr(equals + 1));
        }
      }
      pclose(output);
    }
    if (!values.contains("RA") || !values.contains("DEC")) throw std::runtime_error("indi_getprop read nothing");
    return {values["RA"], values["DEC"]};
  }

 private:
  int port_;
  ScratchFolder scratch_;
  fs::path fifo_;
  pid_t pid_ = -1;
};

/** A server of the test's own on a loopback port, playing `script` to the one client that connects. */
class FakeServer {
 public:
  using Script = std::function<void(int client)>;

  explicit FakeServer(Script script) {
    listening_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listening_, 1);
    getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, script = std::move(script)] {
      const int client = accept(listening_, nullptr, nullptr);
      if (client < 0) return;
      script(client);
      close(client);
    });
  }
  ~FakeServer() {
    shutdown(listening_, SHUT_RDWR);
    close(listening_);
    thread_.join();
  }
  int port() const { return port_; }

 private:
  int listening_ = -1;
  int port_ = 0;
  std::thread thread_;
};

/** Sends `text` whole; false once the client has gone. */
bool send_all(int client, std::string_view text) {
  while (!text.empty()) {
    const ssize_t sent = send(client, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

/** Waits until the client closes its end (or `patience` passes). */
void wait_for_close(int client, std::chrono::seconds patience = 10s) {
  timeval timeout{static_cast<time_t>(patience.count()), 0};
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  char buffer[4096];
  while (recv(client, buffer, sizeof buffer, 0) > 0) {
  }
}

long resident_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

class TelescopeServerTest : public ::testing::Test {
 protected:
  Telescope telescope{[](const ServerAddress& server, SessionReport report) { return start_indi_session(server, std::move(report)); },
                      g_main_context_default()};

  const TelescopeStatus& status() const { return telescope.status(); }

  /** Runs the main loop until `done` holds; whether it did within `patience`. */
  bool run_until(const std::function<bool()>& done, std::chrono::seconds patience = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      g_main_context_iteration(nullptr, FALSE);
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  std::string described() const {
    std::ostringstream text;
    text << "connection " << static_cast<int>(status().connection) << ", devices " << status().devices.size()
         << ", mount " << (status().mount ? static_cast<int>(*status().mount) : -1) << ", error "
         << status().error.value_or("none");
    return text.str();
  }

  /** Connects to the simulator on `server` and selects it, until it takes commands. */
  void connect_simulator(const IndiServer& server) {
    telescope.connect({"127.0.0.1", server.port()});
    ASSERT_TRUE(run_until([&] { return !status().devices.empty(); })) << described();
    EXPECT_EQ(status().connection, Link::connected);
    EXPECT_EQ(status().devices, std::vector<std::string>{kSimulator});
    ASSERT_EQ(telescope.select_device(kSimulator), Result<void>());
    ASSERT_TRUE(run_until([&] { return status().mount == MountState::idle && status().position; })) << described();
  }

  /** Sends the simulator to Sirius and waits until it is on its way. */
  Equatorial start_slew_to_sirius() {
    const Result<Pointing> pointing = telescope.point(kSirius, kGreenwich, kBelowTheHorizonToo);
    EXPECT_TRUE(pointing && pointing->target);
    EXPECT_TRUE(run_until([&] { return status().mount == MountState::busy; }, 5s)) << described();
    return pointing ? pointing->target.value_or(Equatorial{}) : Equatorial{};
  }
};

TEST_F(TelescopeServerTest, PointsAtSiriusAndTracksItWithinAnArcminute) {
  IndiServer server(free_loopback_port());
  connect_simulator(server);
  const Equatorial target = start_slew_to_sirius();
  ASSERT_TRUE(run_until([&] { return status().mount == MountState::idle && status().tracking == true; }, 60s))
      << described();

  // Where Sirius stands now, in coordinates of date, and where the simulator says it points.
  const Equatorial expected = of_date(kSirius, moment_of(std::chrono::system_clock::now()).jd_tt);
  const Equatorial pointed = server.coordinates_read_apart();
  const double error_arcseconds = separation_degrees(pointed, expected) * 3600;
  RecordProperty("pointing_error_arcseconds", std::to_string(error_arcseconds));
  std::cout << "pointing error against the simulator: " << error_arcseconds << "″ (RA " << pointed.ra_hours << " h, Dec "
            << pointed.dec_degrees << "°; of date " << expected.ra_hours << " h, " << expected.dec_degrees << "°)\n";
  EXPECT_LT(error_arcseconds, 60);
  EXPECT_GT(separation_degrees(kSirius, expected) * 3600, 60);  // J2000 itself would have missed
  EXPECT_LT(separation_degrees(target, expected) * 3600, 1);
  EXPECT_EQ(status().error, std::nullopt);
}

TEST_F(TelescopeServerTest, AbortStopsASlewHalfway) {
  IndiServer server(free_loopback_port());
  connect_simulator(server);
  const Equatorial target = start_slew_to_sirius();
  std::this_thread::sleep_for(1s);
  ASSERT_EQ(telescope.abort(), Result<void>());
  ASSERT_TRUE(run_until([&] { return status().mount == MountState::idle; }, 5s)) << described();

  const Equatorial stopped = server.coordinates_read_apart();
  std::this_thread::sleep_for(2s);
  const Equatorial later = server.coordinates_read_apart();
  EXPECT_GT(separation_degrees(later, target), 10);  // it set off from the pole, 107° away
  EXPECT_LT(separation_degrees(later, stopped), 0.1);  // and stays where it stopped
}

TEST_F(TelescopeServerTest, SaysTheServerDiedDuringTheSlewAndConnectsAgainOnceItIsBack) {
  IndiServer server(free_loopback_port());
  connect_simulator(server);
  start_slew_to_sirius();
  server.kill_all();
  ASSERT_TRUE(run_until([&] { return status().connection == Link::disconnected; }, 5s)) << described();
  const std::string error = status().error.value_or("");
  EXPECT_TRUE(error.starts_with("The INDI server at 127.0.0.1:" + std::to_string(server.port()) + " ")) << error;
  EXPECT_TRUE(error.ends_with(" during the slew")) << error;
  EXPECT_EQ(status().devices, std::vector<std::string>{});

  server.start();
  connect_simulator(server);
  EXPECT_EQ(status().error, std::nullopt);
  start_slew_to_sirius();
}

TEST_F(TelescopeServerTest, SaysTheMountLeftTheServerDuringTheSlew) {
  IndiServer server(free_loopback_port());
  connect_simulator(server);
  start_slew_to_sirius();
  server.stop_driver();
  ASSERT_TRUE(run_until([&] { return status().error.has_value(); }, 5s)) << described();
  EXPECT_EQ(status().error, "The mount “Telescope Simulator” left the INDI server during the slew");
  EXPECT_EQ(status().connection, Link::connected);
  EXPECT_EQ(status().device, std::nullopt);
  EXPECT_EQ(telescope.abort(), Result<void>(Error{"No mount is selected"}));
}

TEST_F(TelescopeServerTest, SaysWhenNoServerAnswers) {
  const int port = free_loopback_port();
  telescope.connect({"127.0.0.1", port});
  ASSERT_TRUE(run_until([&] { return status().connection == Link::disconnected; }, 10s)) << described();
  EXPECT_EQ(status().error, "The INDI server at 127.0.0.1:" + std::to_string(port) +
                                " could not be reached: nothing listens there (connection refused); is indiserver running?");

  telescope.connect({"no-such-observatory.invalid", 7624});
  ASSERT_TRUE(run_until([&] { return status().connection == Link::disconnected; }, 30s)) << described();
  EXPECT_TRUE(status().error.value_or("").starts_with("The INDI server at no-such-observatory.invalid:7624 could not be reached: "))
      << described();
}

TEST_F(TelescopeServerTest, DropsAServerThatSendsGarbageAndGoesOn) {
  FakeServer garbage([](int client) {
    send_all(client, "<<<>>> &&& </nope> garbage");
    wait_for_close(client);
  });
  telescope.connect({"127.0.0.1", garbage.port()});
  ASSERT_TRUE(run_until([&] { return status().error.has_value(); }, 10s)) << described();
  EXPECT_EQ(status().error, "The INDI server at 127.0.0.1:" + std::to_string(garbage.port()) +
                                " sent malformed XML at byte 1: '<' not followed by a name");
  EXPECT_EQ(status().connection, Link::disconnected);

  IndiServer server(free_loopback_port());
  connect_simulator(server);
}

TEST_F(TelescopeServerTest, DropsAServerThatSendsAnEndlessElementWithMemoryBounded) {
  struct Case {
    const char* name;
    std::string opening;
    std::string repeated;
    std::string error;
  } cases[] = {
      {"an endless attribute", "<defTextVector device=\"Mount\" name=\"", std::string(4096, 'a'),
       "sent an element larger than 1 MiB (at byte 1048576)"},
      {"endless text", "<defTextVector device=\"Mount\" name=\"Name\"><defText name=\"Text\">", std::string(4096, 'a'),
       "sent an element larger than 1 MiB (at byte 1048576)"},
      {"endless nesting", "<defTextVector device=\"Mount\" name=\"Name\">", "<defText>",
       "sent elements nested deeper than 8 (at byte 113)"},
  };
  for (const auto& [name, opening, repeated, error] : cases) {
    const long before = resident_kib();
    std::atomic<std::uint64_t> sent = 0;
    {
      // Sends for as long as the client reads, up to 512 MiB.
      FakeServer endless([&](int client) {
        if (!send_all(client, opening)) return;
        while (sent < (std::uint64_t{512} << 20) && send_all(client, repeated)) sent += repeated.size();
      });
      telescope.connect({"127.0.0.1", endless.port()});
      ASSERT_TRUE(run_until([&] { return status().error.has_value(); }, 30s)) << name << ": " << described();
      EXPECT_EQ(status().error, "The INDI server at 127.0.0.1:" + std::to_string(endless.port()) + " " + error) << name;
    }
    const long grown = resident_kib() - before;
    std::cout << name << ": the server sent " << (sent >> 10) << " KiB before the client let go; resident memory grew by "
              << grown << " KiB\n";
    EXPECT_LT(sent, std::uint64_t{16} << 20) << name;  // it was cut off, not read to the end
    EXPECT_LT(grown, 32 * 1024) << name;
  }
}

TEST_F(TelescopeServerTest, ReportsAMountInAlertWithItsMessage) {
  // A mount that refuses every slew, in the words a driver would use.
  FakeServer refusing([](int client) {
    const std::string definitions =
        "<defSwitchVector device=\"Fake Mount\" name=\"CONNECTION\" state=\"Ok\" perm=\"rw\" rule=\"OneOfMany\">"
        "<defSwitch name=\"CONNECT\">On</defSwitch><defSwitch name=\"DISCONNECT\">Off</defSwitch></defSwitchVector>\n"
        "<defSwitchVector device=\"Fake Mount\" name=\"ON_COORD_SET\" state=\"Idle\" perm=\"rw\" rule=\"OneOfMany\">"
        "<defSwitch name=\"TRACK\">On</defSwitch><defSwitch name=\"SLEW\">Off</defSwitch></defSwitchVector>\n"
        "<defNumberVector device=\"Fake Mount\" name=\"EQUATORIAL_EOD_COORD\" state=\"Idle\" perm=\"rw\">"
        "<defNumber name=\"RA\" format=\"%010.6m\" min=\"0\" max=\"24\" step=\"0\">0</defNumber>"
        "<defNumber name=\"DEC\" format=\"%010.6m\" min=\"-90\" max=\"90\" step=\"0\">90</defNumber></defNumberVector>\n";
    const std::string refusal =
        "<message device=\"Fake Mount\" timestamp=\"2027-01-01T00:00:00\" message=\"[ERROR] Slew refused: beyond the "
        "mount&apos;s limits\"/>\n"
        "<setNumberVector device=\"Fake Mount\" name=\"EQUATORIAL_EOD_COORD\" state=\"Alert\">"
        "<oneNumber name=\"RA\">0</oneNumber><oneNumber name=\"DEC\">90</oneNumber></setNumberVector>\n";
    std::string heard;
    bool defined = false;
    char buffer[4096];
    for (ssize_t got; (got = recv(client, buffer, sizeof buffer, 0)) > 0;) {
      heard.append(buffer, static_cast<std::size_t>(got));
      if (!defined && heard.find("<getProperties") != std::string::npos) defined = send_all(client, definitions);
      if (const auto end = heard.find("</newNumberVector>"); end != std::string::npos) {
        send_all(client, refusal);
        heard.erase(0, end + 1);
      }
    }
  });
  telescope.connect({"127.0.0.1", refusing.port()});
  ASSERT_TRUE(run_until([&] { return !status().devices.empty(); }, 10s)) << described();
  ASSERT_EQ(telescope.select_device("Fake Mount"), Result<void>());
  ASSERT_TRUE(run_until([&] { return status().mount == MountState::idle; }, 5s)) << described();
  ASSERT_TRUE(telescope.point(kSirius, kGreenwich, kBelowTheHorizonToo));
  ASSERT_TRUE(run_until([&] { return status().mount == MountState::alert; }, 5s)) << described();
  EXPECT_EQ(status().error, "The mount “Fake Mount” reports a problem: [ERROR] Slew refused: beyond the mount's limits");
  EXPECT_EQ(status().connection, Link::connected);
  telescope.disconnect();
}

TEST(LoopbackEndpointTest, TakesOnlyAConnectionFromThisProcess) {
  Result<LoopbackEndpoint> endpoint = LoopbackEndpoint::open();
  ASSERT_TRUE(endpoint);
  const int port = endpoint->port();
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  const pid_t other = fork();
  if (other == 0) {  // another program: it connects first, and holds on
    const int intruder = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(intruder, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) pause();
    _exit(0);
  }
  const Result<UniqueFd> accepted = endpoint.value().accept_own(5s);
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  EXPECT_EQ(accepted ? "" : accepted.error().message, "Another program connected to the client's relay first");

  Result<LoopbackEndpoint> own = LoopbackEndpoint::open();
  ASSERT_TRUE(own);
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  address.sin_port = htons(own->port());
  ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_TRUE(own.value().accept_own(5s));
  close(client);
}

}  // namespace
}  // namespace astrolume::telescope
