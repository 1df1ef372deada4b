// The telescope client's budgets, measured against indiserver with its telescope
// simulator on a loopback port and against a fake server of its own:
//   - connecting: the connect command → the status says connected, and → the
//     simulator is listed (budget 1 s);
//   - the main thread's time in each command through the bridge's dispatcher (budget 16 ms);
//   - the server's message → the status change delivered to the bridge, to a waiting
//     watch (budget 200 ms): changes of state, and position updates (paced to 500 ms by
//     design).
//
//   cmake --build build --target telescope_bench && build/bench/telescope_bench [rounds]
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bridge/dispatch.hpp"
#include "bridge/grants.hpp"
#include "telescope/indi_session.hpp"
#include "telescope/plugin.hpp"
#include "telescope/telescope.hpp"

namespace {

using namespace astrolume;
using namespace astrolume::telescope;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

struct Summary {
  double median, p95, max;
};

Summary summary(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const auto at = [&](double q) { return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))]; };
  return {at(0.5), at(0.95), values.back()};
}

void print(const char* what, const std::vector<double>& values, double budget, const char* budget_name = "budget") {
  const Summary s = summary(values);
  std::printf("%-50s n=%-4zu median %8.3f  p95 %8.3f  max %8.3f ms   median ÷ %s %.4f\n", what, values.size(), s.median,
              s.p95, s.max, budget_name, s.median / budget);
}

int listening_socket(int& port) {
  const int listening = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listening, 4);
  getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return listening;
}

bool accepts(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  const bool ok = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return ok;
}

/** indiserver and the simulator in a process group of their own, with a scratch home. */
class Simulator {
 public:
  Simulator() {
    const int probe = listening_socket(port_);
    close(probe);
    home_ = std::filesystem::temp_directory_path() / ("astrolume-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(home_);
    const std::string home = "HOME=" + home_.string();
    const std::string port = std::to_string(port_);
    // Its own local socket: a server already bound to the default one would stop it starting.
    const std::string socket = (home_ / "indiserver.socket").string();
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      putenv(const_cast<char*>(home.c_str()));
      execlp("indiserver", "indiserver", "-p", port.c_str(), "-u", socket.c_str(), "indi_simulator_telescope", nullptr);
      _exit(127);
    }
    setpgid(pid_, pid_);
    while (!accepts(port_)) std::this_thread::sleep_for(20ms);
  }
  ~Simulator() {
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    std::filesystem::remove_all(home_);
  }
  int port() const { return port_; }

 private:
  int port_ = 0;
  pid_t pid_ = -1;
  std::filesystem::path home_;
};

SessionStarter indi_sessions() {
  return [](const ServerAddress& server, SessionReport report) { return start_indi_session(server, std::move(report)); };
}

/**
 * Runs the main loop until `done` holds or `patience` passes. It blocks in the loop, which
 * wakes the moment a report arrives, so that delivery is timed as the program sees it; a
 * tick every 5 ms looks at the clock.
 */
bool run_until(const std::function<bool()>& done, std::chrono::seconds patience = 20s) {
  const auto deadline = Clock::now() + patience;
  const guint tick = g_timeout_add(5, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  bool held = true;
  while (!done()) {
    if (Clock::now() > deadline) {
      held = false;
      break;
    }
    g_main_context_iteration(nullptr, TRUE);
  }
  g_source_remove(tick);
  return held;
}

void measure_connecting(const Simulator& simulator, int rounds) {
  Telescope telescope(indi_sessions(), g_main_context_default());
  std::vector<double> connected, listed;
  for (int round = 0; round < rounds; ++round) {
    const auto start = Clock::now();
    telescope.connect({"127.0.0.1", simulator.port()});
    run_until([&] { return telescope.status().connection == TelescopeStatus::Link::connected; });
    connected.push_back(ms(Clock::now() - start));
    run_until([&] { return !telescope.status().devices.empty(); });
    listed.push_back(ms(Clock::now() - start));
    telescope.disconnect();
    run_until([] { return !g_main_context_pending(nullptr); }, 1s);
  }
  print("connect → connected", connected, 1000);
  print("connect → the simulator listed", listed, 1000);
}

void measure_commands(const Simulator& simulator, int rounds) {
  Telescope telescope(indi_sessions(), g_main_context_default());
  bridge::Dispatcher dispatcher(bridge::granted_commands());
  dispatcher.add_plugin(telescope_plugin(telescope));
  const bridge::Caller page{"main", "main", bridge::Origin::local};
  const auto time_call = [&](std::string_view command, const json::Value& args) {
    const auto start = Clock::now();
    dispatcher.dispatch(command, args, page, [](bridge::Outcome) {});
    return ms(Clock::now() - start);
  };

  telescope.connect({"127.0.0.1", simulator.port()});
  run_until([&] { return !telescope.status().devices.empty(); });
  (void)telescope.select_device("Telescope Simulator");
  run_until([&] { return telescope.status().mount == MountState::idle; });

  const json::Value sirius = json::Object{{"ra", 6.7524769}, {"dec", -16.7161167}, {"latitude", 51.4769},
                                          {"longitude", -0.0015}, {"elevation", 46.0}, {"confirm", json::Array{"horizon"}}};
  struct Command {
    const char* name;
    json::Value args;
  } commands[] = {
      {"plugin:telescope|status", json::Object{}},
      {"plugin:telescope|devices", json::Object{}},
      {"plugin:telescope|watch", json::Object{{"seen", 0}}},
      {"plugin:telescope|point", sirius},
      {"plugin:telescope|sync", json::Object{{"ra", 6.7524769}, {"dec", -16.7161167}}},
      {"plugin:telescope|abort", json::Object{}},
      {"plugin:telescope|select_device", json::Object{{"device", "Telescope Simulator"}}},
  };
  double worst = 0;
  for (const auto& [name, args] : commands) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
      times.push_back(time_call(name, args));
      g_main_context_iteration(nullptr, FALSE);
    }
    worst = std::max(worst, summary(times).max);
    print(name, times, 16);
  }
  // Connecting starts a thread and stops the last connection's: the heaviest command.
  std::vector<double> connects;
  for (int i = 0; i < rounds / 10 + 1; ++i) {
    connects.push_back(time_call("plugin:telescope|connect", json::Object{{"host", "127.0.0.1"}, {"port", simulator.port()}}));
    run_until([&] { return telescope.status().connection == TelescopeStatus::Link::connected; });
  }
  worst = std::max(worst, summary(connects).max);
  print("plugin:telescope|connect", connects, 16);
  std::printf("longest command on the main thread: %.3f ms (budget 16 ms)\n", worst);
}

/** A mount that changes as the bench says, the moment it says so. */
class ScriptedMount {
 public:
  ScriptedMount() : listening_(listening_socket(port_)) {
    thread_ = std::thread([this] {
      client_ = accept(listening_, nullptr, nullptr);
      send_text(
          "<defSwitchVector device=\"Bench Mount\" name=\"CONNECTION\" state=\"Ok\" perm=\"rw\" rule=\"OneOfMany\">"
          "<defSwitch name=\"CONNECT\">On</defSwitch><defSwitch name=\"DISCONNECT\">Off</defSwitch></defSwitchVector>\n"
          "<defNumberVector device=\"Bench Mount\" name=\"EQUATORIAL_EOD_COORD\" state=\"Idle\" perm=\"rw\">"
          "<defNumber name=\"RA\" format=\"%f\" min=\"0\" max=\"24\" step=\"0\">1</defNumber>"
          "<defNumber name=\"DEC\" format=\"%f\" min=\"-90\" max=\"90\" step=\"0\">2</defNumber></defNumberVector>\n");
      char buffer[4096];
      while (recv(client_, buffer, sizeof buffer, 0) > 0) {
      }
    });
  }
  ~ScriptedMount() {
    shutdown(client_, SHUT_RDWR);
    shutdown(listening_, SHUT_RDWR);
    thread_.join();
    close(client_);
    close(listening_);
  }
  int port() const { return port_; }

  /** Sends the coordinates with `state`; when it left. */
  Clock::time_point send_coordinates(const char* state, double ra) {
    const std::string text = "<setNumberVector device=\"Bench Mount\" name=\"EQUATORIAL_EOD_COORD\" state=\"" +
                             std::string(state) + "\"><oneNumber name=\"RA\">" + std::to_string(ra) +
                             "</oneNumber><oneNumber name=\"DEC\">2</oneNumber></setNumberVector>\n";
    const auto sent = Clock::now();
    send_text(text);
    return sent;
  }

 private:
  void send_text(const std::string& text) {
    const std::lock_guard<std::mutex> hold(lock_);
    (void)send(client_, text.data(), text.size(), MSG_NOSIGNAL);
  }

  int port_ = 0;
  int listening_;
  std::atomic<int> client_ = -1;
  std::mutex lock_;
  std::thread thread_;
};

void measure_delivery(int rounds) {
  ScriptedMount mount;
  Telescope telescope(indi_sessions(), g_main_context_default());
  bridge::Dispatcher dispatcher(bridge::granted_commands());
  dispatcher.add_plugin(telescope_plugin(telescope));
  telescope.connect({"127.0.0.1", mount.port()});
  run_until([&] { return !telescope.status().devices.empty(); });
  (void)telescope.select_device("Bench Mount");
  run_until([&] { return telescope.status().mount.has_value(); });

  // The page's side: one watch always waiting, as the console keeps it.
  std::vector<Clock::time_point> answered;
  std::function<void(double)> keep_watching = [&](double seen) {
    dispatcher.dispatch("plugin:telescope|watch", json::Object{{"seen", seen}}, {"main", "main", bridge::Origin::local},
                        [&](bridge::Outcome outcome) {
                          answered.push_back(Clock::now());
                          const json::Number* version = outcome.value().member("version")->as<json::Number>();
                          // Answered from within the dispatch: the next watch goes out from the loop.
                          g_idle_add_full(G_PRIORITY_DEFAULT, [](gpointer data) -> gboolean {
                            auto* next = static_cast<std::function<void()>*>(data);
                            (*next)();
                            delete next;
                            return G_SOURCE_REMOVE;
                          }, new std::function<void()>([&keep_watching, v = version->value] { keep_watching(v); }), nullptr);
                        });
  };
  keep_watching(static_cast<double>(telescope.status().version));
  run_until([] { return !g_main_context_pending(nullptr); }, 1s);

  const auto measure = [&](const char* what, bool change_state, std::chrono::milliseconds gap, double budget,
                           const char* budget_name) {
    std::vector<double> delays;
    // Each kind starts with the last answer more than a pace ago, as after a quiet spell.
    const auto quiet = Clock::now() + 600ms;
    run_until([&] { return Clock::now() >= quiet; }, 5s);
    for (int i = 0; i < rounds; ++i) {
      const std::size_t before = answered.size();
      const auto sent = mount.send_coordinates(change_state ? (i % 2 ? "Ok" : "Busy") : "Ok", 1 + i * 1e-4);
      if (!run_until([&] { return answered.size() > before; }, 3s)) {
        std::printf("%s: no answer\n", what);
        return;
      }
      delays.push_back(ms(answered[before] - sent));
      const auto settle = Clock::now() + gap;
      run_until([&] { return Clock::now() >= settle; }, 5s);
    }
    print(what, delays, budget, budget_name);
  };
  measure("server message → bridge: change of state", true, 20ms, 200, "budget");
  // Real drivers report the position about once a second: each goes at once. Faster
  // streams (the simulator's four a second) are paced to two answers a second.
  measure("server message → bridge: position, 1 a second", false, 1000ms, 200, "budget");
  measure("server message → bridge: position, 4 a second", false, 250ms, 500, "pace");
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 50;
  std::printf("telescope bench, %d rounds\n", rounds);
  {
    Simulator simulator;
    measure_connecting(simulator, std::max(5, rounds / 2));
    measure_commands(simulator, rounds * 4);
  }
  measure_delivery(rounds);
  return 0;
}
