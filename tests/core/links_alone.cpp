// Linked with every object of the pure core and nothing else: no window layer,
// no Qt. The build fails if a core file comes to need the program or a window.
int main() { return 0; }
