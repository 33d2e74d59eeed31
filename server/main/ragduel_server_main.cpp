// ragduel-server: the reference web service on its own, without the game (and without SDL).
#include "server/run_server.h"

int main(int argc, char** argv) { return ragserver::ServerMain(std::vector<std::string>(argv + 1, argv + argc)); }
