-- @params: @CARIKOD TEXT
-- The customer's account statement of the previous fiscal year (see ap_CariHareketYil): the
-- balance carried into that year and its movements with the running balance.
DECLARE @B REAL, @A REAL;
EXEC ap_CariHareketYil @CARIKOD, CAST(strftime('%Y', getdate()) AS INTEGER) - 1, @B OUTPUT, @A OUTPUT;
