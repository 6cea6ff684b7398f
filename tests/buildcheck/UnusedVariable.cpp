// A real warning: with warnings as errors this does not build.
int main() {
    int unused = 0;
    return 0;
}
