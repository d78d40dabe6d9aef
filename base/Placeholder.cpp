namespace QV::ZBRL { int Placeholder() { return 0; } }
