# Writes the source that embeds a compiled resource file (RES) in a Linux module (MODULE).
# The file's hash goes into the source, so the object is rebuilt whenever the data changes.
file(SHA256 ${RES} RES_SHA256)
set(QV_EMBED_RES ${RES})
set(QV_EMBED_MODULE ${MODULE})
configure_file(${TEMPLATE} ${OUT} @ONLY)
