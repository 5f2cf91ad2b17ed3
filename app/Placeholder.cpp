// Defines one global int, zero-initialised at static start, with external linkage.
int vk_app_placeholder;
